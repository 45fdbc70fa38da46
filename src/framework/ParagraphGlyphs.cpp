#include "framework/ParagraphGlyphs.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void ParagraphGlyphs::setDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    if (m_document)
        m_document->textDocument()->disconnect(this);
    m_document = document;
    if (document) {
        QTextDocument *text = document->textDocument();
        // Told before the layout that the change brings, so that the glyphs of that layout are the ones kept.
        connect(text, &QTextDocument::contentsChange, this, [this](int from, int, int added) { keep(from, added); });
        keep(0, text->characterCount());
    }
    emit documentChanged();
}

void ParagraphGlyphs::keep(int from, int length) const
{
    const QTextDocument *text = m_document->textDocument();
    const QTextBlock last = text->findBlock(from + length);
    for (QTextBlock block = text->findBlock(from); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
}
