#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

/// Not with QUrlQuery: it leaves "+" alone, which the server reads as a blank.
QByteArray encoded(const Http::Form &form)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : form)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

/// A body that cannot be rewound. Qt would otherwise repeat the post by itself when the server hangs up.
class OneWayBody : public QIODevice
{
public:
    OneWayBody(QByteArray bytes, QObject *parent) : QIODevice(parent), m_rest(std::move(bytes))
    {
        QIODevice::open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_rest.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char *data, qint64 room) override
    {
        const qint64 count = std::min<qint64>(room, m_rest.size());
        std::copy_n(m_rest.constData(), count, data);
        m_rest.remove(0, count);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

    QByteArray m_rest;
};

} // namespace

void Http::postForm(const QUrl &url, const Form &form, FaultHandler onFault)
{
    const QByteArray body = encoded(form);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    // A manager for each post, so that a second post never inherits the first one's connection.
    auto *manager = new QNetworkAccessManager(this);
    QNetworkReply *reply = manager->post(request, new OneWayBody(body, manager));
    m_clock.after(timeout, [reply] { reply->abort(); }).release()->setParent(reply);

    connect(reply, &QNetworkReply::finished, this, [manager, reply, onFault = std::move(onFault)] {
        manager->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status / 100 == 2)
            return;
        if (status != 0)
            onFault("status " + QString::number(status));
        else
            onFault(reply->error() == QNetworkReply::OperationCanceledError ? "no answer" : reply->errorString());
    });
}
