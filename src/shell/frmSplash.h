#pragma once
// The splash: the program's name, version, platform line and description over the middle
// of the main window while no menu or work window covers it. A small window without a
// title bar that follows the main window; it shows itself while SplashVisible is set
// (ShowSplash). F5 on it opens the racer viewer like the status panel.
#include <QWidget>

class QFrame;
class QLabel;

namespace shell {

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  explicit frmSplash(QWidget* parent = nullptr);
  ~frmSplash() override;

  // Makes ShowSplash show and hide this window. Once the main window exists the splash
  // belongs to it and goes with it.
  void Install();
  // Shown and placed when SplashVisible is set, hidden otherwise.
  void Follow();

  QLabel* lblProductName() const { return productName_; }
  QLabel* lblVersion() const { return version_; }
  QLabel* lblPlatform() const { return platform_; }
  QLabel* lblDescription() const { return description_; }
  QLabel* lblCompanyProduct() const { return company_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Place();

  QFrame* frame_;
  QLabel* logo_;
  QLabel* company_;
  QLabel* productName_;
  QLabel* platform_;
  QLabel* version_;
  QLabel* description_;
};

}  // namespace shell
