#pragma once
// Saving on the entry form: the save command (the Save button, the menu item Save and the
// exit question's Yes), the check of every box, and the writer of the record by record type
// and racer entry mode, with the racer index, start-position shifts and derived files.
// Runs without the window; the window only calls it.
namespace entry {

// The save command. fromButton: the Save button, which also sets the snow seed again after
// a late entry or a delete. SaveFailed tells whether it found an error.
void SaveCommand(bool fromButton);

// True when every box of the record passes its check on its stored value.
bool ValidateAllFields();

// Writes the record by RecType and entry mode. A header save whose discipline change the
// racers refuse writes nothing and sets SaveFailed.
void WriteEntryFlds();

// Derived files of a draw, removed by every save that renumbers start positions.
inline constexpr const char* kDrawDerivedFiles =
    "DRW,RN1,RN2,RC1,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC";

}  // namespace entry
