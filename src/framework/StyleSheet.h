#pragma once

#include "framework/Hyphenation.h"
#include "framework/Theme.h"

#include <QUrl>

#include <map>

/// One rule of the style sheet. Its values are final once the first screen is built.
class Style : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rules belong to the style sheet")
    Q_PROPERTY(QFont font READ font CONSTANT FINAL)
    Q_PROPERTY(QFont boldFont READ boldFont CONSTANT FINAL)
    Q_PROPERTY(qreal fontSize MEMBER fontSize CONSTANT FINAL)
    Q_PROPERTY(qreal lineHeight READ lineHeight CONSTANT FINAL)
    Q_PROPERTY(qreal lineSpacing MEMBER lineSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal iconSize MEMBER iconSize CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)
    Q_PROPERTY(QColor chromeColor MEMBER chromeColor CONSTANT FINAL)
    Q_PROPERTY(QColor background READ background CONSTANT FINAL)
    Q_PROPERTY(QColor textShadowColor MEMBER textShadowColor CONSTANT FINAL)
    Q_PROPERTY(qreal textShadowAlpha MEMBER textShadowAlpha CONSTANT FINAL)

public:
    QUrl skin; ///< the QML file that draws a control of this style
    qreal fontSize = 35;
    bool bold = false;
    qreal lineSpacing = 1.2; ///< from baseline to baseline, as a multiple of the font size
    qreal iconSize = 48;
    QColor color = Theme::text;
    qreal paddingLeft = 0;
    qreal paddingTop = 0;
    qreal paddingRight = 0;
    qreal paddingBottom = 0;
    QColor chromeColor = Theme::berry;
    qreal backgroundAlpha = 1;
    QColor textShadowColor = Qt::black;
    qreal textShadowAlpha = 0;
    Qt::Alignment titleAlign = Qt::AlignLeft;
    bool joinsOrdinals = false; ///< a heading or title: shown with an ordinal number tied to its noun

    QFont font() const;
    QFont boldFont() const;
    /// The chrome colour at the background's alpha.
    QColor background() const;
    qreal lineHeight() const { return 2 * qRound(fontSize * lineSpacing / 2); }
};

/// The named styles.
class StyleSheet
{
public:
    /// Makes the compiled-in fonts available. Any thread may call this.
    static void loadFonts();

    /// The rule of a selector, made on first use.
    Style &rule(const QString &selector) { return m_rules[selector]; }
    QList<QUrl> skins() const;
    /// Every font that a rule shows, in its weight and in bold.
    QList<QFont> fonts() const;

    Hyphenation hyphenation;

private:
    std::map<QString, Style> m_rules;
};
