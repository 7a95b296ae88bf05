#pragma once
// The gender question for racers whose file does not give it: the points-list reader asks
// it once per list, the race conversion once per race. The program shows the gender window
// frmGender through ShowGenderDialog; without it (tests, the self-test) the question box
// asks the same thing.
#include <functional>
#include <string>

namespace entry {

// Shows the gender window modally: "1" Male, "2" Female, "0" Abort or closed.
extern std::function<std::string()> ShowGenderDialog;

// "M" for Male, "F" for Female, "" for Abort.
std::string AskRacerGender();

}  // namespace entry
