#pragma once

#include "core/print/print_canvas.h"

#include <QColor>
#include <QStringList>

// A printer that writes down every call in device dots, one line a call,
// e.g. "box 240,312 480,552" or "text 264,120 LP". Its font's default height
// is 100 dots (12 points at 600 dots an inch), and every character of a text
// is a third of the em height wide: at 10 points and 600 dots an inch, 83
// dots high, 20 characters take 554 dots (23 millimetres).
class RecordingCanvas : public PrintCanvas {
public:
    explicit RecordingCanvas(QPoint dpi = {600, 600})
        : dpi(dpi)
    {
    }

    QPoint resolution() const override { return dpi; }
    void setLandscape(bool landscape) override { calls << (landscape ? "landscape" : "portrait"); }
    void beginJob() override { calls << "begin"; }
    void endJob() override { calls << "end"; }
    void newPage() override { calls << "page"; }
    void setFontFace(const QString &face) override { calls << "face " + face; }
    void setFontHeight(int dots) override { calls << QStringLiteral("height %1").arg(dots); }
    void setFontStyle(quint8 style) override { calls << QStringLiteral("style %1").arg(style); }
    void setFontColour(const QColor &colour) override { calls << "colour " + colour.name(); }
    int defaultFontHeight() const override { return 100; }
    int textWidth(const QString &text, int dots) const override { return int((text.size() * qint64(dots) + 2) / 3); }
    void box(const QPoint &a, const QPoint &b) override
    {
        calls << QStringLiteral("box %1,%2 %3,%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
    }
    void text(const QPoint &at, const QString &text) override
    {
        calls << QStringLiteral("text %1,%2 %3").arg(at.x()).arg(at.y()).arg(text);
    }

    QPoint dpi;
    QStringList calls;
};
