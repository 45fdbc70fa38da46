#include "framework/ParagraphGlyphs.h"

#include <QTextBlock>
#include <QTextLayout>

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
        connect(m_text, &QTextDocument::contentsChange, this, [this](int from, int, int added) { keep(from, added); });
        keep(0, m_text->characterCount());
    }
    emit documentChanged();
}

void ParagraphGlyphs::keep(int from, int length) const
{
    const QTextBlock last = m_text->findBlock(from + length);
    for (QTextBlock block = m_text->findBlock(from); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
}
