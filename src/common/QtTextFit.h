#pragma once
// A read-only text box that shows all of its text, whatever the design's height gave it.
// ShowWholeText serves a box that must show all its text (the field help box).
class QString;
class QTextEdit;

namespace common {

// Puts a text (lines ended by CR LF or LF) into the box so that all of it shows: no scroll
// bars, and the box grows downward as far as its lines need. Returns the pixels it grew by,
// so a box that belongs above something can move up by as much.
int ShowWholeText(QTextEdit* box, const QString& text);

}  // namespace common
