/*
 * Parses HTTP/1.x requests incrementally: read() is given whatever bytes have arrived, consumes
 * them from the front of the view, and moves a stage machine from leading blank lines through the
 * head, then a Content-Length body or a chunked body with its trailer, to Finished or to Failed.
 * readHead gathers the head in m_buffer up to its blank line and hands it to parseHead, which sets
 * method, target, length, coding and connection flags. readLine and takeBody do the same buffering
 * for chunk lines and body bytes. Each refusal goes through refuse(), and after Done next() must
 * be called before the following request's bytes are read.
 */
#include "kthttprequestreader.h"

#include <QList>

namespace KT {

namespace {

// The characters HTTP allows in a token, as in method and header names: digits, letters and the
// listed symbols; space, colon and control bytes fail.
bool isTokenChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
           || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    // An empty method or header name, as in ": value", is not a token.
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!isTokenChar(c))
            return false;
    return true;
}

// The value of one hexadecimal digit in either case, or -1 so that the caller stops at the first
// byte that is not one.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A number far beyond any limit stays there rather than wrapping round.
constexpr qsizetype beyondAnyLimit = qsizetype(1) << 60;

// Shifts a digit in at the right, saturating: once number reaches beyondAnyLimit / base the result
// is pinned at beyondAnyLimit, so in base 16 anything from 2^56 up becomes 2^60 and a long digit
// string cannot wrap into a small or negative size. For "1a": 0, then 1, then 1*16+10 = 26.
qsizetype appendDigit(qsizetype number, int base, int digit)
{
    return number >= beyondAnyLimit / base ? beyondAnyLimit : number * base + digit;
}

// A chunk's size line: its hexadecimal size, then extensions that are not read.
constexpr qsizetype maxChunkLine = 1024;

} // namespace

KTHttpRequestReader::KTHttpRequestReader(qsizetype maxHead, qsizetype maxBody)
    : m_maxHead(maxHead)
    , m_maxBody(maxBody)
{
}

// Assigning a fresh reader with the same limits returns every other field to its initial value,
// including the buffered bytes, the body and the failure status.
void KTHttpRequestReader::next()
{
    *this = KTHttpRequestReader(m_maxHead, m_maxBody);
}

QByteArray KTHttpRequestReader::path() const
{
    QByteArrayView path = m_target;
    if (!path.startsWith('/')) {
        // The absolute form, "http://host/path", sent to proxies.
        const qsizetype scheme = path.indexOf("://");
        if (scheme < 0)
            return m_target;
        path = path.sliced(scheme + 3);
        const qsizetype slash = path.indexOf('/');
        path = slash < 0 ? QByteArrayView("/") : path.sliced(slash);
    }
    // The query or fragment is cut at the first '?' or '#', so "/a/b?x=1" gives "/a/b".
    for (qsizetype i = 0; i < path.size(); ++i)
        if (path[i] == '?' || path[i] == '#')
            return path.first(i).toByteArray();
    return path.toByteArray();
}

// Failed makes read() answer Refused on every later call until next(); status is the HTTP status
// the caller is to answer with.
KTHttpRequestReader::Step KTHttpRequestReader::refuse(int status, const QString &reason)
{
    m_stage = Stage::Failed;
    m_status = status;
    m_reason = reason;
    return Step::Refused;
}

KTHttpRequestReader::Step KTHttpRequestReader::read(QByteArrayView &input)
{
    // Loops so that one call can cross several stages on the same input, such as a head, its
    // Content-Length body and Finished; it returns only when input runs short (More), the head is
    // done (Head), the request is whole (Done) or it fails.
    for (;;) {
        switch (m_stage) {
        case Stage::Start:
            // Blank lines before a request are allowed, and some clients send one after a body.
            while (!input.isEmpty() && (input.front() == '\r' || input.front() == '\n'))
                input = input.sliced(1);
            if (input.isEmpty())
                return Step::More;
            m_stage = Stage::Head;
            break;
        case Stage::Head:
            // Head is returned here so that the caller can look at the fields, for instance to
            // send 100 Continue, before the next call reads the body.
            return readHead(input);
        case Stage::HeadRead:
            // parseHead refuses Content-Length together with Transfer-Encoding, so at most one
            // branch applies; with neither, m_length is 0 and the request ends with its head.
            if (m_chunked)
                m_stage = Stage::ChunkSize;
            else if (m_length > 0)
                m_stage = Stage::Body;
            else
                m_stage = Stage::Finished;
            break;
        case Stage::Body:
            if (!takeBody(input))
                return Step::More;
            m_stage = Stage::Finished;
            break;
        case Stage::ChunkSize: {
            bool complete = false;
            // complete stays false both when the line has no LF yet (More) and when readLine
            // refused (Refused); either step is passed up as it is.
            if (const Step step = readLine(input, maxChunkLine, &complete); !complete)
                return step;
            qsizetype size = 0;
            qsizetype digits = 0;
            // The size is taken from the leading hex digits: "1A;name=x" gives 26 with rest
            // ";name=x", accepted and ignored, while "xyz" or "1A!" are refused.
            for (; digits < m_buffer.size() && hexDigit(m_buffer[digits]) >= 0; ++digits)
                size = appendDigit(size, 16, hexDigit(m_buffer[digits]));
            const QByteArrayView rest = QByteArrayView(m_buffer).sliced(digits);
            if (digits == 0 || !(rest.isEmpty() || rest.front() == ';' || rest.front() == ' ' || rest.front() == '\t'))
                return refuse(400, QStringLiteral("A chunk size is not a hexadecimal number"));
            m_buffer.clear();
            // Compared with what remains of the body limit rather than added to m_body.size(), so
            // a saturated 2^60 cannot overflow the sum; all chunks together are held to m_maxBody.
            if (size > m_maxBody - m_body.size())
                return refuse(413, QStringLiteral("The request is larger than %1 bytes").arg(m_maxBody));
            m_length = size;
            // A zero-size chunk ends the data; the lines up to the next blank one are the trailer.
            m_stage = size == 0 ? Stage::Trailer : Stage::ChunkData;
            break;
        }
        case Stage::ChunkData:
            if (!takeBody(input))
                return Step::More;
            m_stage = Stage::ChunkEnd;
            break;
        case Stage::ChunkEnd: {
            bool complete = false;
            // Only the line end may follow chunk data: readLine refuses more than 4 bytes, so
            // "abc\r\n" fails there, and "ab\r\n" leaves "ab" in m_buffer and is refused below.
            if (const Step step = readLine(input, 2, &complete); !complete)
                return step;
            if (!m_buffer.isEmpty())
                return refuse(400, QStringLiteral("A chunk is longer than its size"));
            m_stage = Stage::ChunkSize;
            break;
        }
        case Stage::Trailer: {
            // Fields after the last chunk: counted against the head's limit, not read.
            const qsizetype before = input.size();
            bool complete = false;
            // Trailer lines use the head's limit, and readLine drops an over-long one instead of
            // refusing, since m_trailerSize counts every byte taken whatever the length of its
            // line.
            const Step step = readLine(input, m_maxHead, &complete);
            m_trailerSize += before - input.size();
            if (m_trailerSize > m_maxHead)
                return refuse(431, QStringLiteral("The fields after the body are larger than %1 bytes").arg(m_maxHead));
            if (!complete)
                return step;
            // An empty line ends the trailer; any other line is thrown away.
            if (m_buffer.isEmpty())
                m_stage = Stage::Finished;
            m_buffer.clear();
            break;
        }
        // Done and Refused repeat without taking bytes until next() is called.
        case Stage::Finished:
            return Step::Done;
        case Stage::Failed:
            return Step::Refused;
        }
    }
}

// A line ends with LF, CR LF being the rule; m_buffer holds it without either.
bool KTHttpRequestReader::takeBody(QByteArrayView &input)
{
    // Takes no more than is still owed, so that the bytes of a following request stay in input:
    // with 10 owed and 25 given, 10 are taken and 15 left.
    const qsizetype taken = qMin(m_length, input.size());
    m_body.append(input.first(taken));
    input = input.sliced(taken);
    m_length -= taken;
    return m_length == 0;
}

KTHttpRequestReader::Step KTHttpRequestReader::readLine(QByteArrayView &input, qsizetype limit, bool *complete)
{
    // Takes up to and including the first LF, or all of input if there is none, adding to m_buffer
    // across calls.
    const qsizetype end = input.indexOf('\n');
    const qsizetype taken = end < 0 ? input.size() : end + 1;
    // limit counts the line's content; the 2 leave room for CR LF, so limit 1024 allows 1026
    // buffered bytes.
    if (m_buffer.size() + taken > limit + 2) {
        if (m_stage == Stage::Trailer) {
            input = input.sliced(taken); // counted by the caller
            m_buffer.clear();
            return Step::More;
        }
        return refuse(400, QStringLiteral("A line of the body's chunks is too long"));
    }
    m_buffer.append(input.first(taken));
    input = input.sliced(taken);
    *complete = end >= 0;
    if (!*complete)
        return Step::More;
    // Drops the LF and an optional CR, so m_buffer holds the content only.
    m_buffer.chop(1);
    if (m_buffer.endsWith('\r'))
        m_buffer.chop(1);
    // More even for a complete line: the caller tells the cases apart by *complete.
    return Step::More;
}

KTHttpRequestReader::Step KTHttpRequestReader::readHead(QByteArrayView &input)
{
    // One byte at a time so that exactly the head is taken and the body's first bytes stay in
    // input; the size is checked before the end, so a head of exactly m_maxHead bytes, blank line
    // included, passes and one more byte is refused with 431.
    qsizetype i = 0;
    for (; i < input.size(); ++i) {
        m_buffer.append(input[i]);
        if (m_buffer.size() > m_maxHead) {
            input = input.sliced(i + 1);
            return refuse(431, QStringLiteral("The request's head is larger than %1 bytes").arg(m_maxHead));
        }
        if (input[i] == '\n' && (m_buffer.endsWith("\n\n") || m_buffer.endsWith("\n\r\n"))) {
            input = input.sliced(i + 1);
            return parseHead();
        }
    }
    input = input.sliced(i);
    return Step::More;
}

KTHttpRequestReader::Step KTHttpRequestReader::parseHead()
{
    const auto notARequest = [this](const QString &why) { return refuse(400, why); };
    // The head's final LF leaves an empty last element and the blank line another before it, so
    // the header loop below stops at the first empty line.
    QList<QByteArray> lines = m_buffer.split('\n');
    m_buffer.clear();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Checked after the trailing CR is removed, so only a CR inside a line, or a NUL, is
        // refused.
        if (line.contains('\r') || line.contains('\0'))
            return notARequest(QStringLiteral("A line of the head holds a control character"));
    }

    // Split on single spaces: exactly three words are needed, so "GET  / HTTP/1.1" with two spaces
    // gives four and is refused.
    const QList<QByteArray> words = lines.first().split(' ');
    if (words.size() != 3 || !isToken(words[0]) || words[1].isEmpty())
        return notARequest(QStringLiteral("The request line is not \"METHOD target HTTP/1.1\""));
    // Space cannot remain after the split; tabs, other controls and DEL are refused, bytes from
    // 0x80 up are kept.
    for (char c : words[1])
        if (uchar(c) < 0x21 || uchar(c) == 0x7f)
            return notARequest(QStringLiteral("The request's target holds a control character"));
    const QByteArray &version = words[2];
    // Accepts "HTTP/1." and one digit; version[7] is used again below for the HTTP/1.0 keep-alive
    // rule.
    if (version.size() != 8 || !version.startsWith("HTTP/1.") || version[7] < '0' || version[7] > '9')
        return notARequest(QStringLiteral("Only HTTP/1.0 and HTTP/1.1 are read"));
    m_method = words[0];
    m_target = words[1];

    bool hasLength = false;
    bool close = false;
    bool keepAliveAsked = false;
    bool hasCoding = false;
    for (qsizetype n = 1; n < lines.size() && !lines[n].isEmpty(); ++n) {
        const QByteArray &line = lines[n];
        // A continuation line is refused rather than joined to the header before it.
        if (line.front() == ' ' || line.front() == '\t')
            return notARequest(QStringLiteral("A header is folded over several lines"));
        const qsizetype colon = line.indexOf(':');
        // The name must be a token up to the first colon, so "Name : v" with a space before the
        // colon is refused, while the value may hold further colons.
        if (colon < 0 || !isToken(QByteArrayView(line).first(colon)))
            return notARequest(QStringLiteral("A header is not \"Name: value\""));
        const QByteArray name = line.first(colon).toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        if (name == "content-length") {
            if (value.isEmpty())
                return notARequest(QStringLiteral("Content-Length is not a number"));
            qsizetype length = 0;
            // Digits only, no sign or inner space; a long number saturates through appendDigit and
            // then fails the m_maxBody check below.
            for (char c : value) {
                if (c < '0' || c > '9')
                    return notARequest(QStringLiteral("Content-Length is not a number"));
                length = appendDigit(length, 10, c - '0');
            }
            // A repeated Content-Length with the same value is accepted.
            if (hasLength && length != m_length)
                return notARequest(QStringLiteral("Two different Content-Length"));
            hasLength = true;
            m_length = length;
        } else if (name == "transfer-encoding") {
            // One Transfer-Encoding whose value is "chunked" in any case; "gzip, chunked" or a
            // second such header is refused.
            if (hasCoding || value.toLower() != "chunked")
                return notARequest(QStringLiteral("The only transfer coding read is chunked"));
            hasCoding = true;
        } else if (name == "connection") {
            // Options are compared trimmed and lowercased; "close" among them wins over
            // "keep-alive".
            for (const QByteArray &option : value.toLower().split(',')) {
                close = close || option.trimmed() == "close";
                keepAliveAsked = keepAliveAsked || option.trimmed() == "keep-alive";
            }
        } else if (name == "expect") {
            // When Expect is repeated, the last one decides.
            m_expectsContinue = value.toLower() == "100-continue";
        }
    }
    if (hasLength && hasCoding)
        return notARequest(QStringLiteral("Both Content-Length and Transfer-Encoding"));
    m_chunked = hasCoding;
    // HTTP/1.1 without Connection keeps the connection; HTTP/1.0 needs "keep-alive"; "Connection:
    // keep-alive, close" does not keep it.
    m_keepAlive = !close && (version[7] != '0' || keepAliveAsked);
    // Refused from the announced length before any body byte is read; chunked bodies are checked
    // chunk by chunk in read().
    if (m_length > m_maxBody)
        return refuse(413, QStringLiteral("The request is larger than %1 bytes").arg(m_maxBody));
    m_stage = Stage::HeadRead;
    return Step::Head;
}

} // namespace KT
