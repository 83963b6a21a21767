/*
 * Reads the text token by token to its end and accepts it only if a root element came without
 * error.
 */
#include "window/well_formed.h"

#include <QByteArray>
#include <QXmlStreamReader>

bool IsWellFormedXml(std::string_view text)
{
    QXmlStreamReader reader(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    bool sawRoot = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            sawRoot = true;
    }
    return sawRoot && !reader.hasError();
}
