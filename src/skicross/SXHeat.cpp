/*
 * Holds four racer slots and answers by colour or by place. AddRacer stores a racer and has
 * AssignColours rank the whole heat again; SlotOfColour then leads each colour look-up to its
 * slot. MoveEmptyToBottom belongs after the last AddRacer, because another one colours the heat
 * afresh and undoes it.
 */
#include "skicross/SXHeat.h"

#include <vector>

#include "common/LineFiles.h"

namespace skicross {

void SXHeat::Clear() {
  for (int16_t s = 1; s <= 4; ++s) clearItem(s);
}

void SXHeat::clearItem(int16_t slot) {
  if (slot < 1 || slot > 4) return;
  slots_[static_cast<size_t>(slot)] = Slot{};
}

// The name alone decides, so a racer stored with an empty name counts as an empty slot, here and
// in MoveEmptyToBottom.
bool SXHeat::IsEmpty() const {
  for (int s = 1; s <= 4; ++s)
    if (!slots_[static_cast<size_t>(s)].name.empty()) return false;
  return true;
}

void SXHeat::AddRacer(int16_t slot, const std::string& name, const std::string& bib,
                      const std::string& status, const std::string& rank,
                      const std::string& division, const std::string& nation, int16_t place) {
  if (slot < 1 || slot > 4) return;
  Slot& s = slots_[static_cast<size_t>(slot)];
  s.name = name;
  s.bib = bib;
  s.status = status;
  s.rank = rank;
  s.division = division;
  s.nation = nation;
  s.place = place > 4 ? static_cast<int16_t>(place - 4) : place;
  AssignColours();
}

void SXHeat::AssignColours() {
  // Columns 1..3 (blank, key, slot) of rows 1..4; the key is the rank right-aligned in two
  // characters, so "9" sorts before "10" and "??" after every number.
  std::vector<std::vector<std::string>> table(4, std::vector<std::string>(5));
  for (int s = 1; s <= 4; ++s) {
    // An empty slot has a blank key and sorts before the numbers, so it holds a leading colour
    // until MoveEmptyToBottom runs. The two blanks in front keep substr in range.
    const std::string key = "  " + slots_[static_cast<size_t>(s)].rank;
    table[1][static_cast<size_t>(s)] = "   ";
    table[2][static_cast<size_t>(s)] = key.substr(key.size() - 2);
    table[3][static_cast<size_t>(s)] = std::to_string(s);
  }
  common::SortTableByKeys(table, "2-A");
  for (int r = 1; r <= 4; ++r)
    slots_[static_cast<size_t>(std::stoi(table[3][static_cast<size_t>(r)]))].colour =
        static_cast<int16_t>(r);
}

int SXHeat::SlotOfColour(int16_t colour) const {
  for (int s = 1; s <= 4; ++s)
    if (slots_[static_cast<size_t>(s)].colour == colour) return s;
  return 1;
}

std::string SXHeat::returnracerrank(int16_t colour) const {
  const std::string& rank = At(colour).rank;
  return rank == "??" ? " " : rank;
}

std::string SXHeat::returnracerplace(int16_t colour) const {
  const Slot& s = At(colour);
  if (s.rank != "??" && s.place != 0) return s.status.empty() ? std::to_string(s.place) : s.status;
  return s.status.empty() ? " " : s.status;
}

std::string SXHeat::returnFinishBib(int16_t place) const {
  for (int s = 1; s <= 4; ++s)
    if (slots_[static_cast<size_t>(s)].place == place) return slots_[static_cast<size_t>(s)].bib;
  return "";
}

std::string SXHeat::returnFinishName(int16_t place) const {
  for (int s = 1; s <= 4; ++s)
    if (slots_[static_cast<size_t>(s)].place == place) return slots_[static_cast<size_t>(s)].name;
  return "";
}

std::string SXHeat::returnFinishPlace(int16_t place) const {
  for (int i = 1; i <= 4; ++i) {
    const Slot& s = slots_[static_cast<size_t>(i)];
    if (s.place != place) continue;
    // A racer placed 6th in the small final is stored with place 2 and shown as "6" again.
    if (s.rank != "??") return std::to_string(heatNumber_ == 15 ? place + 4 : place);
    if (!s.status.empty()) return s.status;
  }
  return "";
}

void SXHeat::MoveEmptyToBottom() {
  if (IsEmpty()) return;
  int16_t k = 1;
  // Each pass settles a filled slot or sends one empty slot to the end, so four passes are enough.
  // With empty slots on colours 1 and 2, two passes bring the racers from 3 and 4 to 1 and 2.
  for (int pass = 0; pass < 4; ++pass) {
    Slot& s = slots_[static_cast<size_t>(SlotOfColour(k))];
    if (!s.name.empty()) {
      ++k;
      continue;
    }
    // Colour 5 keeps this slot out of the shift below.
    s.colour = 5;
    s.rank = "????";
    for (int j = 1; j <= 4; ++j) {
      Slot& other = slots_[static_cast<size_t>(j)];
      if (other.colour > k && other.colour <= 4) --other.colour;
    }
    s.colour = 4;
  }
}

}  // namespace skicross
