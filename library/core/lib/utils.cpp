#include "library/core/lib/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <string>

namespace utils {

namespace {

const char* const SHARED_CONTEXT = "Linguist";
const char* const DATE_TIME_FORMAT_KEY = "QDateTimeFormat";
// The English shared date-time format, used when no translation of it is installed (the key would come back).
const char* const DEFAULT_DATE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
constexpr char UTF8_BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr char EMAIL_ADDRESS_PATTERN[] = "^[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,}$";

QString DateTimeFormat()
{
    const QString format = QCoreApplication::translate(SHARED_CONTEXT, DATE_TIME_FORMAT_KEY);
    if (format == QLatin1String(DATE_TIME_FORMAT_KEY)) {
        return QString::fromLatin1(DEFAULT_DATE_TIME_FORMAT);
    }
    return format;
}

} // namespace

QString GetAlphabeticalName(const std::string& first, const std::string& middle, const std::string& last)
{
    if (first.empty() || last.empty()) {
        return QString();
    }
    if (middle.empty()) {
        return QString("%1, %2").arg(QString::fromStdString(last), QString::fromStdString(first));
    }
    return QString("%1, %2 %3")
        .arg(QString::fromStdString(last), QString::fromStdString(first), QString::fromStdString(middle));
}

QString GetFullName(const std::string& first, const std::string& middle, const std::string& last)
{
    if (first.empty() || last.empty()) {
        return QString();
    }
    if (middle.empty()) {
        return QString("%1 %2").arg(QString::fromStdString(first), QString::fromStdString(last));
    }
    return QString("%1 %2 %3")
        .arg(QString::fromStdString(first), QString::fromStdString(middle), QString::fromStdString(last));
}

QDateTime GetDateTimeFromStringDateTime(const std::string& text, Qt::TimeSpec spec)
{
    if (text.empty()) {
        return QDateTime();
    }
    const QString format = DateTimeFormat();
    const QString leading = QString::fromStdString(text).left(format.size());
    const QDateTime read = QDateTime::fromString(leading, format);
    // Build the result from the fields as read: a wall-clock time that the machine's own zone skips is still a
    // real time in another spec.
    if (!read.date().isValid() || !read.time().isValid()) {
        return QDateTime();
    }
    return QDateTime(read.date(), read.time(), spec);
}

std::pair<QDateTime, QDateTime> DateToDurationUTC(const QDate& date)
{
    const QDateTime start = date.startOfDay(Qt::LocalTime).toUTC();
    const QDateTime end = start.addDays(1).addMSecs(-1);
    return { start, end };
}

QString GetStringFromVariant(const QVariant& value)
{
    if (value.isValid() && value.canConvert<QString>()) {
        return value.toString();
    }
    return QString();
}

QString CopyResourceToTempororyFile(const QString& resource, QTemporaryFile& file)
{
    if (resource.isEmpty()) {
        return QString();
    }
    if (!file.open()) {
        return QString();
    }
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly)) {
        return QString();
    }
    // An uncompressed resource (and a plain file) is read where it lies; only a copy that must change is taken
    // into memory.
    const qint64 size = source.size();
    const uchar* mapped = size > 0 ? source.map(0, size) : nullptr;
    QByteArray bytes = mapped != nullptr
        ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size))
        : source.readAll();
    if (!bytes.isEmpty()) {
        // The copy reads as text: a leading UTF-8 byte-order mark is dropped, so is every carriage return (a
        // CR LF pair becomes LF), and the last line ends in LF even where the resource's does not. Every other
        // byte is copied as it is, in one pass over the bytes.
        if (bytes.startsWith(UTF8_BYTE_ORDER_MARK)) {
            bytes.remove(0, qsizetype(sizeof UTF8_BYTE_ORDER_MARK - 1));
        }
        if (bytes.contains('\r')) {
            bytes.removeIf([](char byte) { return byte == '\r'; });
        }
        if (!bytes.endsWith('\n')) {
            bytes.append('\n');
        }
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return QString();
    }
    return QDir::toNativeSeparators(file.fileName());
}

std::string WithoutWhiteSpace(std::string text)
{
    // Not std::isspace: under some locales it takes bytes of other characters for white space.
    std::erase_if(
        text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; });
    return text;
}

const QRegularExpression& EmailAddressExpression()
{
    static const QRegularExpression expression(QString::fromLatin1(EMAIL_ADDRESS_PATTERN));
    return expression;
}

QString DecodeHtml(const QByteArray& html, bool* invalid)
{
    QStringDecoder decoder(QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(html);
    if (invalid != nullptr) {
        *invalid = decoder.hasError();
    }
    return text;
}

} // namespace utils
