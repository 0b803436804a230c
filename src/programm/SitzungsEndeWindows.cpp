#include "SitzungsEnde.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <functional>
#include <utility>

namespace {

// The end of the user's session reaches the top-level windows as WM_ENDSESSION; the process may
// be ended as soon as the message has been answered, so the state is saved before that. A child
// of the session's end, it listens as long as that lives.
class TEndeFilter : public QObject, public QAbstractNativeEventFilter {
public:
  TEndeFilter(std::function<void()> ende, QObject* eltern) : QObject(eltern), Ende(std::move(ende)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~TEndeFilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  TEndeFilter(const TEndeFilter&) = delete;
  TEndeFilter& operator=(const TEndeFilter&) = delete;

  bool nativeEventFilter(const QByteArray&, void* nachricht, qintptr*) override {
    const MSG* m = static_cast<const MSG*>(nachricht);
    if (m->message == WM_ENDSESSION && m->wParam) Ende();
    return false;
  }

private:
  std::function<void()> Ende;
};

}  // namespace

TSitzungsEnde::TSitzungsEnde(TKavento& fenster) : Fenster(fenster) {
  new TEndeFilter([this] { Beende(); }, this);
}

TSitzungsEnde::~TSitzungsEnde() = default;
