#include "uiplayedtext.h"

#include "ktplayedtext.h"

namespace UIPlayedText {

QString format(const QList<int> &results, bool baccarat)
{
    return KT::KTPlayedText::format(results, baccarat);
}

QList<int> parse(QStringView text, bool baccarat)
{
    return KT::KTPlayedText::parse(text, baccarat).results;
}

} // namespace UIPlayedText
