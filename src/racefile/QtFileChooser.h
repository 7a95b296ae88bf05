#pragma once
// The file dialogs of the choosers, on Qt.
namespace shell {

// Makes ChooseFileLastPath and ChooseRacePath show the Qt open and save dialogs.
void InstallQtFileDialog();

}  // namespace shell
