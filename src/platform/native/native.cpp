// The system services that have no face of their own.
#include "platform/native/native.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/host/launch.h"
#include "platform/native/system_input.h"
#include "platform/net/http.h"

namespace native {
namespace {

struct State {
  bool isExitRequested = false;
};

constinit ModuleState<State> self;

// SDL hands the address to the desktop's opener as one argument, with no shell between.
bool openOnDesktop(const std::string& url) {
  return host::isHeadless() || SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

bool openUrl(const std::string& url) {
  const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
  // A store's link has no web page to fall back on, so the desktop is at least offered it.
  const bool isStorePage = url.starts_with("market://");
  if (!(isWebPage || isStorePage) || !openOnDesktop(url)) return false;
  host::recordOutput(host::OutputKind::Url, url);
  return true;
}

void showMailForm(const Mail& mail) {
  net::Fields fields{{"subject", mail.subject}};
  if (!mail.body.empty()) fields.emplace_back("body", mail.body);
  if (!mail.attachmentPath.empty()) fields.emplace_back("attach", mail.attachmentPath);
  if (openOnDesktop(fmt::format("mailto:{}?{}", mail.to, net::encodeQuery(fields)))) {
    host::recordOutput(host::OutputKind::Mail, fmt::format("{}: {}", mail.to, mail.subject));
  }
}

void scheduleNotification(double secondsFromNow, const std::string& text) {
  host::recordOutput(host::OutputKind::Notification,
                     fmt::format("in {} s: {}", secondsFromNow, text));
}

// None is ever pending, since none is delivered.
void cancelNotifications() {}

void requestExit() {
  if (!std::exchange(self->isExitRequested, true)) host::recordOutput(host::OutputKind::Exit, "");
}

bool isExitRequested() { return self->isExitRequested; }

}  // namespace native
