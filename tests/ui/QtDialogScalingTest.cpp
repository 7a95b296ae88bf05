// Fitting a dialog designed in twips: it grows to hold the controls its design placed
// beyond its edge.
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include "common/DialogScaling.h"
#include "common/QtDialogScaling.h"
#include "support/ResetState.h"

class QtDialogScalingTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  // Controls placed below the design's client area make the dialog grow.
  void aDialogGrowsToHoldItsControls() {
    QDialog dialog;
    dialog.setObjectName("frmTestGrow");
    common::SetDesignSize(&dialog, 8115, 4755, 90, 450);
    auto* okay = new QPushButton("&Okay", &dialog);
    okay->setObjectName("cmdAccept");
    common::PlaceTwips(okay, 5200, 4200, 1215, 495);
    QVERIFY(!dialog.rect().contains(okay->geometry()));  // the design cuts it
    common::LayoutTable layout;
    common::FitDialog(&dialog, layout);
    QVERIFY(dialog.rect().contains(okay->geometry()));
  }
};

QTEST_MAIN(QtDialogScalingTest)
#include "QtDialogScalingTest.moc"
