#pragma once
// The gender question for racers whose file does not give it.
#include <string>

namespace entry {

// "M" for Male, "F" for Female, "" for Abort.
std::string AskRacerGender();

}  // namespace entry
