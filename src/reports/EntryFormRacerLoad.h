#pragma once
// Loading a racer of the open race onto the entry form by name and card.
#include <functional>
#include <string>

namespace reports {

// Loads the racer of that name and card onto the entry form: with a name that is not
// blank, cFLD fields 1 and 2 take name and card, the racer index is searched and a racer
// found is read into cFLD and shown (ShowRacerOnEntryForm). False only when reading the
// found racer's record failed; true otherwise (blank name, racer not in the index).
bool LoadRacerByKey(const std::string& name, const std::string& card);
// Empties the entry form's boxes and shows every field of cFLD; the entry form sets it.
extern std::function<void()> ShowRacerOnEntryForm;

}  // namespace reports
