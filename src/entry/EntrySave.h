#pragma once
// Saving on the entry form: the save command (the Save button, the menu item Save and the
// exit question's Yes), the check of every box, and the writer of the record by record type
// and racer entry mode, with the racer index, start-position shifts and derived files.
// Runs without the window; the window only calls it.
// The save runs WriteEntryFlds under the error trap, so a failed header, jury or racer save shows
// the error dialog and leaves what was typed in the form, unsaved.
#include <string>

namespace entry {

// The save command. fromButton: the Save button, which also sets the snow seed again after
// a late entry or a delete. SaveFailed tells whether it found an error.
void SaveCommand(bool fromButton);

// True when every box of the record passes its check on its stored value.
bool ValidateAllFields();

// Writes the record by RecType and entry mode. A header save whose discipline change the
// racers refuse writes nothing and sets SaveFailed.
void WriteEntryFlds();

// The pick-list line of the racer just saved in bib-entry mode, numbered with its place in
// the list (1-based): number, seed points, name and card, bib and run-1 start position, in
// name order with PickListByName.
std::string BibEntryPickLine(int position);

// The pick list's caption with its count renewed ("Pick Racer ( 12 )"); a caption without
// "(" from its third character on stays as it is.
std::string PickListCaptionWithCount(const std::string& caption, int count);

// Derived files of a draw, removed by every save that renumbers start positions.
inline constexpr const char* kDrawDerivedFiles =
    "DRW,RN1,RN2,RC1,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC";

}  // namespace entry
