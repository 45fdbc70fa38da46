#pragma once

#include "framework/Controls.h"
#include "platform/AdService.h"
#include "platform/Clock.h"

/// Stands in for an ad network: a quiet banner and a full-screen panel, drawn in the app's own window.
/// It raises the events that a network would and makes no request.
class LocalAdService : public AdService
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the program")
    Q_PROPERTY(QSizeF screenSize MEMBER m_screenSize NOTIFY changed FINAL)
    Q_PROPERTY(QRectF banner READ banner NOTIFY changed FINAL)
    Q_PROPERTY(bool interstitialVisible READ isInterstitialVisible NOTIFY changed FINAL)
    Q_PROPERTY(Icon *closeIcon READ closeIcon CONSTANT FINAL)

public:
    explicit LocalAdService(Clock &clock);

    void initialize() override;
    void showBanner(const QString &adUnit, qreal verticalOffset) override;
    void cacheInterstitial(const QString &adUnit) override;
    bool isInterstitialReady() const override { return m_interstitial == Interstitial::Ready; }
    void showInterstitial() override;
    QSizeF screenSize() const override { return m_screenSize; }

    /// In units; without height until the banner is shown.
    QRectF banner() const;
    bool isInterstitialVisible() const { return m_interstitial == Interstitial::Shown; }
    Icon *closeIcon() { return &m_closeIcon; }
    void dismissInterstitial();

signals:
    void changed();

private:
    enum class Interstitial { None, Ready, Shown };

    void setInterstitial(Interstitial state);

    Clock &m_clock;
    Clock::Wait m_loading;
    Interstitial m_interstitial = Interstitial::None;
    QSizeF m_screenSize;
    qreal m_bannerHeight = 0;
    qreal m_bannerOffsetShare = 0; ///< of the screen's height, so that the banner keeps its place when that changes
    Style m_style;
    Icon m_closeIcon{"Icon_Schliessen", m_style, this};
};
