#pragma once

#include <QStringList>
#include <QTableWidget>

class TPlanRecord;

// The timetable grid: 15 columns, the header row 0 and the lesson rows 1 to
// 13, in the numbering the rest of the program uses. The header row is the
// table's own header, so screen readers announce each column by its day.
class PlanGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 15;
    static constexpr int LessonRows = 13;

    explicit PlanGrid(QWidget *parent = nullptr);

    // Column 0 to 14, lesson row 1 to 13.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

    // Replaces all 195 lesson cells with the record's; the header is left alone.
    void fillFrom(const TPlanRecord &record);
    // Stores every lesson cell into the record, each cut to its capacity.
    void storeInto(TPlanRecord &record) const;

    // The texts of header row 0.
    void setHeaderTexts(const QStringList &texts);
    QString headerText(int column) const;

signals:
    // A key that produces a character was pressed in the grid or its cell
    // editor. The key itself goes on unchanged.
    void characterKeyPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
