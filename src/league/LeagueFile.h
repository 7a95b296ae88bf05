#pragma once
// The league object of the open race and its saved form, the race's LGR file. Until the
// league rules are built the object keeps the saved bytes it was restored from, so that
// opening a race restores it and switching races clears it.
#include <string>

namespace league {

class LGR {
 public:
  // Restores the object from the bytes of an LGR file.
  void Unserialize(const std::string& bytes) {
    saved_ = bytes;
    loaded_ = true;
  }
  bool IsLoaded() const { return loaded_; }
  const std::string& SavedBytes() const { return saved_; }
  // The object's saved form, as the LGR file holds it.
  const std::string& Serialize() const { return saved_; }
  // Checks the league race's teams and racers. The object keeps no teams yet, so there
  // is nothing to refuse.
  bool ValidateLeagueRace() const { return true; }
  void Clear() {
    saved_.clear();
    loaded_ = false;
  }

 private:
  std::string saved_;
  bool loaded_ = false;
};

// The one league object, created on first use.
LGR& CurrentLeague();

// Reads the open race's LGR file whole and restores CurrentLeague from it; any failure
// (a missing file among them) leaves the object as it was.
void LoadLeagueFile();

// Writes CurrentLeague's saved form as the open race's LGR file. An object that was never
// restored (a race that is no league race) has no state to save: nothing is written.
void SaveLeagueFile();

// An empty league object (opening another race, tests).
void ResetLeagueState();

}  // namespace league
