#pragma once
// The league registration file "LGR Registration.ini" in the program folder: for each
// league category (the section prefix) the teams of each group ("-GROUPS": group code, ","
// and the team list), the draw of each group by date ("-SCHEDULE": group code, date, two
// unread fields, draw text) and the club of each team ("-TEAM-CLUB": team, club). Only
// read here; the installer regswap puts a new file in place. A group field is compared
// with the league's group code as one number ("07" and " 7" are 7; "7.4" is not); lines
// that do not start with a number, schedule lines under five fields and club lines under
// two are passed over.
#include <string>
#include <vector>

namespace league {

// shell::ProgramFolder + "LGR Registration.ini".
std::string RegistrationFilePath();

// The section prefix of a league category: NormaliseCategoryCode ("U8" -> "U08").
std::string RegistrationSectionPrefix(const std::string& category);

// The first group line of the league's group code hands its team list (the text after its
// first ",") to CurrentLeague().SetTeams; true then. False leaves the league as it was;
// refused (when given) tells whether a group line was found but its list refused.
bool ReadLeagueGroups(const std::string& section, const std::string& path, bool* refused = nullptr);

// The first schedule line of the league's group code and exactly that date hands its draw
// text to CurrentLeague().SetDraw; true then.
bool ReadLeagueSchedule(const std::string& section, const std::string& path,
                        const std::string& date);

// The dates of the schedule lines of the league's group code, in file order, duplicates
// kept.
std::vector<std::string> ListLeagueScheduleDates(const std::string& section,
                                                 const std::string& path);

// The club of a team (compared exactly) from the section of the league's category, or
// "NOT FOUND!". The team report's legend uses it.
std::string ClubNameOfTeam(const std::string& team);

}  // namespace league
