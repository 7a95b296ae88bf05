// A fault inside one of the built program's own events, for the end-to-end error test: a Qt
// generic plugin, loaded only where QT_QPA_GENERIC_PLUGINS names it, whose timer event throws
// once for each time the trigger file (the plugin's argument) is made. The program itself
// holds no switch for it.
#include <QFile>
#include <QGenericPlugin>
#include <QObject>
#include <QTimerEvent>
#include <stdexcept>
#include <utility>

namespace {

class ErrorEvent : public QObject {
 public:
  explicit ErrorEvent(QString trigger) : trigger_(std::move(trigger)) {
    setObjectName("ErrorEvent");
    startTimer(100);
  }

 protected:
  void timerEvent(QTimerEvent*) override {
    // Gone before the throw: a Retry that delivers the event again meets no error.
    if (trigger_.isEmpty() || !QFile::remove(trigger_)) return;
    throw std::runtime_error("Error made to cross an event");
  }

 private:
  QString trigger_;
};

}  // namespace

class ErrorEventPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ErrorEventPlugin.json")
 public:
  QObject* create(const QString& key, const QString& triggerFile) override {
    if (key.compare(QLatin1String("trivenkoerrorevent"), Qt::CaseInsensitive) != 0) return nullptr;
    return new ErrorEvent(triggerFile);
  }
};

#include "ErrorEventPlugin.moc"
