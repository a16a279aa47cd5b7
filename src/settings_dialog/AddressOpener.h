#pragma once
// Opening a web page or a mail message with the desktop's programs, for the links of the
// settings dialog.
#include <QString>
#include <QUrl>

#include <functional>

// Opens address when IsOpenableAddress accepts it; true when it was handed to the desktop.
// A failure of the desktop to open it is not reported.
bool OpenAddress(const QString& address);

// Replaces what OpenAddress hands the address to (by default QDesktopServices::openUrl), so that
// tests can see what would be opened; an empty function restores the default.
void SetAddressOpener(std::function<void(const QUrl&)> opener);
