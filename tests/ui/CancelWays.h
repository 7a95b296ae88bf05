#pragma once
// The ways an operator cancels a dialog with a Cancel button: the button, Escape, and a
// window close (the title-bar X, and Alt+F4, which the window manager turns into the same
// close event). A data-driven test adds the rows and cancels by the row's way.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QtTest>

inline void AddCancelWays() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Cancel clicked") << QStringLiteral("click");
  QTest::newRow("Escape") << QStringLiteral("escape");
  QTest::newRow("window closed") << QStringLiteral("close");
}

inline void CancelBy(const QString& way, QDialog* dialog, QAbstractButton* cancel) {
  if (way == "click") {
    QTest::mouseClick(cancel, Qt::LeftButton);
  } else if (way == "escape") {
    QTest::keyClick(dialog, Qt::Key_Escape);
  } else {
    // The close event a title-bar X or Alt+F4 sends; accepted only when the dialog closed.
    QCloseEvent close;
    QApplication::sendEvent(dialog, &close);
  }
}
