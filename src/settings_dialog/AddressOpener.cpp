#include "AddressOpener.h"

#include "SafeAddress.h"

#include <QDesktopServices>

namespace {

std::function<void(const QUrl&)>& Opener() {
    static std::function<void(const QUrl&)> opener;
    return opener;
}

}  // namespace

bool OpenAddress(const QString& address) {
    if (!IsOpenableAddress(address.toStdString())) return false;
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // The parsed form must agree with the text check, or QUrl read something else into it.
    if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto")) {
        return false;
    }
    if (Opener()) {
        Opener()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
    return true;
}

void SetAddressOpener(std::function<void(const QUrl&)> opener) { Opener() = std::move(opener); }
