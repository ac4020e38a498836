#include "pk/roundrecord.h"

#include "core/csv.h"
#include "gui/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

constexpr char bom[] = "\xEF\xBB\xBF";
// Years of rounds are well under this; a larger file is not ours.
constexpr qint64 maxFileSize = 64 << 20;

csv::Row rowOf(const RoundLine& line)
{
    csv::Row row;
    for (const QString* field : {&line.start, &line.end, &line.length, &line.lollipopName, &line.duckName,
                                 &line.lollipopTotal, &line.duckTotal, &line.winner})
        row.push_back(field->toStdString());
    return row;
}

csv::Row rowOf(const QStringList& fields)
{
    csv::Row row;
    for (const QString& field : fields)
        row.push_back(field.toStdString());
    return row;
}

// Empty when the text is not a record: a missing mark or heading, a line of
// another width, bytes that are not UTF-8.
std::optional<QList<RoundLine>> readRecord(const QByteArray& bytes)
{
    if (!bytes.startsWith(bom))
        return std::nullopt;
    const QByteArray body = bytes.mid(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(body));
    if (utf8.hasError())
        return std::nullopt;
    const auto rows = csv::parse(std::string_view(body.constData(), size_t(body.size())));
    if (!rows || rows->empty() || rows->front() != rowOf(RoundRecord::headings()))
        return std::nullopt;
    QList<RoundLine> lines;
    for (auto row = rows->begin() + 1; row != rows->end(); ++row) {
        if (row->size() != 8)
            return std::nullopt;
        const auto field = [&](int i) { return QString::fromStdString((*row)[size_t(i)]); };
        lines.append({field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7)});
    }
    return lines;
}

} // namespace

RoundRecord::RoundRecord(QString file)
    : file_(std::move(file))
{
}

QString RoundRecord::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("rounds.csv");
}

const QStringList& RoundRecord::headings()
{
    static const QStringList names{QStringLiteral("开始时间"), QStringLiteral("结束时间"), QStringLiteral("时长"),
                                   QStringLiteral("棒棒糖队"), QStringLiteral("小黄鸭队"), QStringLiteral("棒棒糖队得分"),
                                   QStringLiteral("小黄鸭队得分"), QStringLiteral("胜方")};
    return names;
}

const QList<RoundLine>& RoundRecord::lines()
{
    load();
    return lines_;
}

void RoundRecord::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    QFile in(file_);
    if (!in.exists())
        return;
    std::optional<QList<RoundLine>> read;
    if (in.open(QIODevice::ReadOnly) && in.size() <= maxFileSize)
        read = readRecord(in.readAll());
    in.close();
    if (read) {
        lines_ = std::move(*read);
        return;
    }
    const QString aside = file_ + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(file_, aside))
        keptAside_ = aside;
    else
        stuck_ = true;
}

QByteArray RoundRecord::bytes() const
{
    std::string text = bom + csv::line(rowOf(headings()));
    for (const RoundLine& line : lines_)
        text += csv::line(rowOf(line));
    return QByteArray::fromStdString(text);
}

bool RoundRecord::write()
{
    if (stuck_)
        return false;
    const QByteArray content = bytes();
    return QDir().mkpath(QFileInfo(file_).absolutePath())
        && gui::saveFile(file_, [&](QIODevice& out) { return out.write(content) == content.size(); });
}

bool RoundRecord::append(const RoundLine& line, bool unlessPresent)
{
    load();
    if (unlessPresent) {
        for (const RoundLine& had : lines_) {
            if (had.start == line.start)
                return true;
        }
    }
    lines_.append(line);
    return write();
}

bool RoundRecord::clear()
{
    load();
    lines_.clear();
    return write();
}

bool RoundRecord::exportTo(const QString& path)
{
    load();
    const QByteArray content = bytes();
    return gui::saveFile(path, [&](QIODevice& out) { return out.write(content) == content.size(); });
}
