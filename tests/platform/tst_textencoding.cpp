#include "platform/textencoding.h"

#include <QStringDecoder>
#include <QTest>

// The encoding of a page is told by checking its bytes, not by decoding
// them: the two must agree on every byte sequence.
class TestTextEncoding : public QObject
{
    Q_OBJECT

    static bool decodes(QByteArrayView bytes)
    {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                           QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        return !decoder.hasError();
    }

private Q_SLOTS:
    // Every sequence of one and two bytes, every three-byte one with a lead
    // of three or four bytes, and the four-byte ones at the edges of their
    // ranges, behind ASCII so that the word-wise skipping is crossed too.
    void checkingAgreesWithDecoding()
    {
        const char ascii[] = "<title>ok";
        QByteArray bytes(ascii);
        const qsizetype prefix = bytes.size();
        int disagreements = 0;
        const auto check = [&](std::initializer_list<int> sequence) {
            bytes.truncate(prefix);
            for (const int byte : sequence)
                bytes.append(char(byte));
            const bool valid = platform::encodingOf(bytes) == platform::TextEncoding::Utf8;
            if (valid != decodes(bytes) && ++disagreements < 5)
                qWarning() << "disagree on" << bytes.mid(prefix).toHex(' ');
        };
        const int edges[] = {0x00, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xff};
        for (int a = 0; a < 256; ++a) {
            check({a});
            for (int b = 0; b < 256; ++b) {
                check({a, b});
                if (a >= 0xe0)
                    for (int c = 0; c < 256; ++c)
                        check({a, b, c});
                if (a >= 0xf0)
                    for (const int c : edges)
                        for (const int d : edges)
                            check({a, b, c, d});
            }
        }
        QCOMPARE(disagreements, 0);
    }

    void decodedAsTheEncodingSays()
    {
        using platform::TextEncoding;
        QCOMPARE(platform::decodeText("\xef\xbb\xbf"
                                      "a\xc3\xa9")
                     .encoding,
                 TextEncoding::Utf8WithBom);
        QCOMPARE(platform::decodeText("\xef\xbb\xbf"
                                      "a\xc3\xa9")
                     .text,
                 QStringLiteral("a\u00e9"));
        QCOMPARE(platform::decodeText("\xef\xbb\xbf\xef\xbb\xbf"
                                      "a")
                     .text,
                 QStringLiteral("\ufeffa"));
        QCOMPARE(platform::decodeText("\xef\xbb\xbf"
                                      "a\xe9")
                     .encoding,
                 TextEncoding::Windows1252);
        QCOMPARE(platform::decodeText("\xef\xbb\xbf"
                                      "a\xe9")
                     .text,
                 QStringLiteral("\u00ef\u00bb\u00bfa\u00e9"));
        QCOMPARE(platform::decodeText("a\x81\x93").text, QStringLiteral("a\u0081\u201c"));
        QCOMPARE(platform::decodeText("").encoding, TextEncoding::Utf8);
    }
};

QTEST_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
