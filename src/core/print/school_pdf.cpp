/*
 * Renders every class into a PDF held in an in-memory buffer. The writer and its canvas live in an
 * inner scope, and the buffer's bytes are taken only after that scope ends.
 */
#include "core/print/school_pdf.h"

#include "core/print/painter_canvas.h"
#include "core/print/school_printout.h"

#include <QBuffer>
#include <QPdfWriter>

QByteArray schoolPdf(const School &school, const PrintFontState &font, const QString &creator)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 600 dpi a layout millimetre becomes 24 dots.
        writer.setResolution(600);
        writer.setTitle(QStringLiteral("Plan lekcji"));
        writer.setCreator(creator);
        PainterCanvas canvas(writer);
        printSchool(canvas, font, school.classes);
    } // the document is complete once the writer is gone
    return pdf.data();
}
