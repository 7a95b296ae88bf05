#pragma once
// A league state file as the program writes it: category "EL", group code 12, teams Red
// (start 1, 9 racers) and Blue (start 2, 8 racers), one competition of the two.
#include <string>

namespace testsupport {

inline const std::string kLeagueFile =
    "True,True,12,EL,A 1 V B 2,1,2\r\n"
    "Red,0,0,0,0,0,1,9,0,8\r\n"
    "Blue,0,0,0,0,0,2,8,0,8\r\n"
    ",0,0,0,0,0,0,0,0,0\r\n,0,0,0,0,0,0,0,0,0\r\n,0,0,0,0,0,0,0,0,0\r\n"
    ",0,0,0,0,0,0,0,0,0\r\n,0,0,0,0,0,0,0,0,0\r\n,0,0,0,0,0,0,0,0,0\r\n"
    "Red,Blue,,,2\r\n,,,,0\r\n,,,,0\r\n,,,,0\r\n";

}  // namespace testsupport
