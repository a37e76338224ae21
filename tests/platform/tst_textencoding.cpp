// SPDX-License-Identifier: GPL-3.0-or-later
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

    // Encoding straight into the bytes with the line breaks widened gives
    // what encoding the text with CR LF line breaks gives, and refuses what
    // that refuses: every character of the first 64 Ki and some beyond, each
    // on its own and beside a line break of either kind, in every encoding.
    void encodedWithCrLfAsWhole()
    {
        using platform::TextEncoding;
        QList<QString> texts;
        for (char32_t c = 0; c < 0x10000; ++c)
            texts << QString(QChar(char16_t(c))) + QChar(u'\n') + QChar(QChar::ParagraphSeparator);
        for (const char32_t c : {0x10000u, 0x1F600u, 0x10FFFFu})
            texts << QString::fromUcs4(&c, 1) + QStringLiteral("a\n");
        // A high half before a pair, a low half first, and nothing.
        const QChar high(char16_t(0xD800)), low(char16_t(0xDC00));
        texts << QString(high) + high + low << QString(low) + high + low << QString();
        int differences = 0;
        for (const TextEncoding encoding :
             {TextEncoding::Utf8, TextEncoding::Utf8WithBom, TextEncoding::Windows1252}) {
            for (const QString &text : std::as_const(texts)) {
                QString crLf = text;
                crLf.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
                crLf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
                std::optional<QByteArray> expected = platform::encodeText(crLf, encoding);
                if (expected && encoding == TextEncoding::Utf8WithBom)
                    expected->remove(0, 3);
                QByteArray bytes("before");
                const bool held = platform::appendEncodedWithCrLf(bytes, text, encoding);
                const bool same = held == expected.has_value() &&
                                  (!held || bytes == QByteArray("before") + *expected);
                if (!same && ++differences < 5)
                    qWarning() << "differ on" << text << int(encoding);
            }
        }
        QCOMPARE(differences, 0);
    }
};

QTEST_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
