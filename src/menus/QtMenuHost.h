#pragma once
// The menu windows on screen: a window is made when logic loads its form, shown, hidden
// and brought to the front as the form state says, refreshed after every change, and
// deleted when its form unloads. The windows are children of the main window's work area;
// while a classic menu window is on view its own menu bar stands in for the main window's.
#include <QWidget>
#include <functional>

#include "shell/MenuState.h"

namespace menus {

using MenuWindowFactory = std::function<QWidget*(QWidget* parent)>;

// A window for a form; later windows register theirs the same way.
void RegisterMenuWindow(shell::MenuForm form, MenuWindowFactory factory);

// Registers the menu windows of the program and makes the form state drive them.
void InstallMenuWindows();

// The window of a loaded form, nullptr when none is on screen.
QWidget* MenuWindow(shell::MenuForm form);

// Every menu window deleted and the registrations dropped (the program's end, tests).
void RemoveMenuWindows();

}  // namespace menus
