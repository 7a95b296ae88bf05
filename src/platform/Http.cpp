/*
 * Fetches one address while the caller waits in a local event loop, and passes addresses to the
 * desktop. An answer, a missed deadline and an oversized body all end in the reply's finished
 * signal, which quits the loop; the flags set on the way tell them apart afterwards. The result's
 * ok stays false unless the whole body was read and accepted.
 */
#include "platform/Http.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "platform/QtApplication.h"
#include "platform/QtText.h"

namespace platform {

HttpResult HttpGet(const std::string& address,
                   const std::vector<std::pair<std::string, std::string>>& headers, int timeoutMs) {
  HttpResult result;
  const QUrl url(ToQString(address), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) {
    result.error = "invalid address";
    return result;
  }
  EnsureCoreApplication();

  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  for (const auto& [name, value] : headers)
    request.setRawHeader(QByteArray::fromStdString(Cp1252ToUtf8(name)),
                         QByteArray::fromStdString(Cp1252ToUtf8(value)));
  // Qt's transfer timeout starts again whenever bytes arrive, so a slow, steady answer could
  // outlast it; the deadline timer below bounds the whole request.
  request.setTransferTimeout(timeoutMs);
  QNetworkReply* reply = manager.get(request);

  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  bool timedOut = false;
  bool tooLong = false;
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
    // A body of exactly 1048576 bytes is still accepted; one byte more aborts.
    if (received > static_cast<qint64>(kHttpMaxBody)) {
      tooLong = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(timeoutMs);
  // If the reply has already finished, no further signal would come to quit the loop. User input
  // is held back during the wait.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();

  result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // The flags are tested first, since abort leaves an error of its own in the reply that would
  // hide the reason.
  if (timedOut) {
    result.error = "timed out";
  } else if (tooLong) {
    result.error = "answer too long";
  } else if (reply->error() != QNetworkReply::NoError) {
    result.error = FromQString(reply->errorString());
  } else if (result.status < 200 || result.status > 299) {
    result.error = "status " + std::to_string(result.status);
  } else {
    const QByteArray body = reply->readAll();
    if (body.size() > static_cast<qsizetype>(kHttpMaxBody)) {
      result.error = "answer too long";
    } else {
      result.body = Utf8ToCp1252(body.toStdString());
      result.ok = true;
    }
  }
  delete reply;
  return result;
}

bool OpenAddress(const std::string& address) {
  const QUrl url(ToQString(address), QUrl::StrictMode);
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
