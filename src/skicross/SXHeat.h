#pragma once
// One heat of the ski cross ladder: up to four racers with what the ladder report prints
// of them. Adding a racer colours the four slots 1..4 by rank text, best first; every
// look-up the report makes takes a colour, so it lists a heat best rank first.
#include <array>
#include <cstdint>
#include <string>

namespace skicross {

class SXHeat {
 public:
  void SetHeatNumber(int16_t number) { heatNumber_ = number; }
  void SetDisplayNumber(int16_t number) { displayNumber_ = number; }
  int16_t GetHeatNumber() const { return heatNumber_; }
  // The display number, or the heat number when none is set.
  int16_t getDisplayNumber() const { return displayNumber_ != 0 ? displayNumber_ : heatNumber_; }
  void SetHeatSet(int16_t roundSize) { roundSize_ = roundSize; }
  int16_t GetHeatSet() const { return roundSize_; }

  // Empties the four slots; the numbers and the round size stay.
  void Clear();
  void clearItem(int16_t slot);
  bool IsEmpty() const;

  // Stores a racer in slot 1..4 (a place above 4 less 4) and colours the heat; another
  // slot places nothing.
  void AddRacer(int16_t slot, const std::string& name, const std::string& bib,
                const std::string& status, const std::string& rank, const std::string& division,
                const std::string& nation, int16_t place);

  // Look-ups by colour; a colour no slot holds answers from slot 1.
  std::string returnracername(int16_t colour) const { return At(colour).name; }
  std::string returnracerstat(int16_t colour) const { return At(colour).status; }
  // " " for a racer without rank ("??").
  std::string returnracerrank(int16_t colour) const;
  std::string returnracerbib(int16_t colour) const { return At(colour).bib; }
  std::string returnracerdiv(int16_t colour) const { return At(colour).division; }
  std::string returnracernat(int16_t colour) const { return At(colour).nation; }
  int16_t returnracercolour(int16_t colour) const { return At(colour).colour; }
  // The status, the place, or " ".
  std::string returnracerplace(int16_t colour) const;

  // Look-ups by place, first slot in slot order; empty when none matches.
  std::string returnFinishBib(int16_t place) const;
  std::string returnFinishName(int16_t place) const;
  // The place (plus 4 in the small final, heat 15) or the status.
  std::string returnFinishPlace(int16_t place) const;

  // Gives the empty slots the colours behind the filled ones, which keep their order.
  void MoveEmptyToBottom();

 private:
  struct Slot {
    std::string name, status, bib, rank;
    int16_t colour = 0;
    std::string division, nation;
    int16_t place = 0;
  };

  void AssignColours();
  int SlotOfColour(int16_t colour) const;
  const Slot& At(int16_t colour) const { return slots_[static_cast<size_t>(SlotOfColour(colour))]; }

  std::array<Slot, 5> slots_;  // 1..4
  int16_t heatNumber_ = 0;
  int16_t roundSize_ = 0;
  int16_t displayNumber_ = 0;
};

}  // namespace skicross
