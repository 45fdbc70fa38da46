#include "ads/LocalAdService.h"

using namespace std::chrono_literals;

LocalAdService::LocalAdService(Clock &clock) : m_clock(clock)
{
    m_closeIcon.name = "Anzeige schließen";
    connect(&m_closeIcon, &Icon::tapped, this, &LocalAdService::dismissInterstitial);
}

void LocalAdService::initialize()
{
    m_loading.reset();
    m_bannerHeight = 0;
    setInterstitial(Interstitial::None);
}

void LocalAdService::showBanner(const QString &, qreal verticalOffset)
{
    const bool largeScreen = std::min(m_screenSize.width(), m_screenSize.height()) >= 1200;
    m_bannerHeight = largeScreen ? 160 : 100;
    m_bannerOffsetShare = verticalOffset / m_screenSize.height();
    emit changed();
    emit bannerReceived(m_bannerHeight);
}

void LocalAdService::cacheInterstitial(const QString &)
{
    m_loading = m_clock.after(2s, [this] { setInterstitial(Interstitial::Ready); });
}

void LocalAdService::showInterstitial()
{
    if (isInterstitialReady())
        setInterstitial(Interstitial::Shown);
}

QRectF LocalAdService::banner() const
{
    return {0, m_bannerOffsetShare * m_screenSize.height(), m_screenSize.width(), m_bannerHeight};
}

void LocalAdService::dismissInterstitial()
{
    if (!isInterstitialVisible())
        return;
    setInterstitial(Interstitial::None);
    emit interstitialDismissed();
}

void LocalAdService::setInterstitial(Interstitial state)
{
    m_interstitial = state;
    emit changed();
}
