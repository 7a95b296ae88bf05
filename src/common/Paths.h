#pragma once
// Taking paths apart and putting them together. Both "\" and "/" separate levels when a
// path is split; paths are built with "/"; the real case is kept. An extension is the text
// after the first full stop of the last path component ("race.old.rcr" -> "OLD.RCR"),
// never of a folder name.
// A drive ("C:") is the text up to a colon that stands before the first separator.
// Linux names are case-sensitive: every file access keeps the real case, and a path is
// upper-cased only in a copy for display or comparison of names. Two paths name the same
// file when their canonical forms are equal, not when their texts match (SamePath).
#include <string>

namespace common {

// "/races/SL1" + "HDR" -> "/races/SL1.HDR", "/races/SL1.OLD.RCR" + "HDR" -> "/races/SL1.HDR";
// a folder ("x/") or a bare drive is unchanged.
std::string AddExt(const std::string& path, const std::string& extension);
// The extension in upper case, or "".
std::string GetExtension(const std::string& path);
// The path without its extension.
std::string StripExtension(const std::string& path);

// The normalised folder of a path: "/" separators and a trailing "/" (real case kept).
// The last component is taken as a file name only when it holds a full stop.
std::string GetPathFolder(const std::string& path);

// Return the file name; drive and folder are outputs. SplitPath keeps the folder as
// written, without trailing separator; SplitFilePath normalises it with GetPathFolder.
std::string SplitPath(const std::string& path, std::string& drive, std::string& folder);
std::string SplitFilePath(const std::string& path, std::string& drive, std::string& folder);

// Creates every missing folder level of a path (a file name at its end is not created);
// quietly passes over levels that cannot be created.
void MakeFolderPath(const std::string& path);

// Finds an existing folder: as given when it is absolute, else (or with a drive letter)
// under the home folder and then the data folder (~/Trivenko); the folder name's case
// need not match. Returns the folder as the file system spells it, without trailing "/",
// or "" when not found. The start drive letter is accepted for the callers and unused.
std::string FindFolderOnDrives(const std::string& folderPath, const std::string& startDrive = "");

// Drive, folder and file with the middle levels shortened: "/.../2024/SL1.RCR".
std::string ShortPathForDisplay(const std::string& path);

// Two paths name the same file (canonical forms equal; texts compared when one is missing).
bool SamePath(const std::string& a, const std::string& b);

}  // namespace common
