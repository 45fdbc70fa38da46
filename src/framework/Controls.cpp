#include "framework/Controls.h"

Label::Label(const QString &text, StyleSheet &styles, const QString &styleName, QObject *parent)
    : Control(styles.rule(styleName), parent),
      font(style()->font()),
      color(style()->color),
      topInset(style()->paddingTop),
      m_hyphenation(styles.hyphenation)
{
    name = text;
    role = QAccessible::StaticText;
}

QString Label::textFor(qreal width) const
{
    return m_hyphenation.fit(name, font, width - leftInset);
}

Icon::Icon(QString picture, Style &style, QObject *parent)
    : Control(style, parent), size(style.iconSize), m_picture(std::move(picture))
{
}

void Icon::show(const QString &picture)
{
    m_picture = picture;
    emit changed();
}

Button::Button(const QString &label, Style &style, QObject *parent) : Control(style, parent)
{
    name = label;
}

void TextField::edit(const QString &newText)
{
    if (text == newText)
        return;
    text = newText;
    emit edited();
}

ActionBar::ActionBar(StyleSheet &styles, QObject *parent)
    : Control(styles.rule(selector), parent), titleStyle(&styles.rule(titleSelector))
{
}
