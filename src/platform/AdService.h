#pragma once

#include <QObject>
#include <QSizeF>

/// What the app needs of an ad network.
class AdService : public QObject
{
    Q_OBJECT

public:
    virtual void initialize() = 0;
    /// A screen-wide banner at the top centre, `verticalOffset` units below the top edge.
    virtual void showBanner(const QString &adUnit, qreal verticalOffset) = 0;
    /// Loads an interstitial, which becomes ready some time later.
    virtual void cacheInterstitial(const QString &adUnit) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    /// In the service's own measure, like the banner's height.
    virtual QSizeF screenSize() const = 0;

signals:
    void bannerReceived(qreal height);
    void interstitialDismissed();
};
