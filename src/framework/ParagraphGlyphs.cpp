#include "framework/ParagraphGlyphs.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

namespace {

/// Whether these characters draw as they should only when shaped.
bool needShaping(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x300)
            continue;
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

void ParagraphGlyphs::setDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    if (m_text)
        m_text->disconnect(this);
    m_document = document;
    m_text = document ? document->textDocument() : nullptr;
    if (m_text) {
        // Told before the layout that the change brings, so that the glyphs of that layout are the ones kept.
        connect(m_text, &QTextDocument::contentsChange, this,
                [this](int from, int, int added) { changed(from, added); });
        changed(0, m_text->characterCount());
    }
    emit documentChanged();
}

void ParagraphGlyphs::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    emit editingFontChanged();
}

QFont ParagraphGlyphs::editingFont() const
{
    if (m_shaped)
        return m_font;
    QFont font = m_font;
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

void ParagraphGlyphs::changed(int from, int length)
{
    const QTextBlock last = m_text->findBlock(from + length);
    for (QTextBlock block = m_text->findBlock(from); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
    if (m_shaped || length == 0)
        return;
    QTextCursor added(m_text);
    added.setPosition(from);
    added.setPosition(std::min(from + length, m_text->characterCount() - 1), QTextCursor::KeepAnchor);
    if (needShaping(added.selectedText())) {
        m_shaped = true;
        // The document is in the middle of its change, and a new font would lay it out again from within it. Told
        // once it has finished, the editor takes the font before the frame that shows the change.
        QMetaObject::invokeMethod(this, &ParagraphGlyphs::editingFontChanged, Qt::QueuedConnection);
    }
}
