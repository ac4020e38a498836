// The control requests' pure parts: the body reader, the command checks,
// the command-line words, the replay window, the rate limit and the token
// comparison.
#include "core/controlcommand.h"
#include "core/controlwords.h"
#include "core/jsonbody.h"
#include "core/ratelimiter.h"
#include "core/replaywindow.h"
#include "core/secret.h"

#include <QtTest>

using control::Action;

// Tests the control layer's parts that need no network: reading JSON bodies, turning requests and
// command-line words into commands, the replay window, the rate limiter and the token comparison.
class ControlTest : public QObject {
    Q_OBJECT
private slots:
    void bodies_data();
    void bodies();
    void quotedReadsBack();
    void commands_data();
    void commands();
    void words_data();
    void words();
    void replayKeepsTheLastThousand();
    void rateLimitOverAnySecond();
    void secretComparison_data();
    void secretComparison();
};

void ControlTest::bodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("firstValue"); // the first field's value as read

    QTest::newRow("number") << QByteArray(R"({"amount": 10})") << true << "10";
    // Blanks, including CR, LF and tab, are allowed around every token, and a null value is
    // accepted.
    QTest::newRow("blanks everywhere") << QByteArray(" \r\n{ \"a\" :\t\"x\" , \"b\":null }\n") << true << "x";
    QTest::newRow("escapes") << QByteArray(R"({"t":"a\"b\\c\/\n\u00e9"})") << true << "a\"b\\c/\n\u00e9";
    // The two UTF-16 halves are combined into one code point, which is compared in its UTF-8 form.
    QTest::newRow("surrogate pair") << QByteArray(R"({"t":"\ud83c\udf89"})") << true << QString::fromUtf8("\xF0\x9F\x8E\x89");
    QTest::newRow("raw UTF-8") << QByteArray("{\"t\":\"\xE6\x81\xAD\xE5\x96\x9C\"}") << true << QStringLiteral("恭喜");
    // An empty object is read with no fields, so bodies() does not check the first value.
    QTest::newRow("empty object") << QByteArray("{}") << true << QString();

    // Only a flat object is read: the top level must be an object, and no value may be an object
    // or an array.
    QTest::newRow("not an object") << QByteArray("[1]") << false << QString();
    QTest::newRow("nested object") << QByteArray(R"({"a":{"b":1}})") << false << QString();
    QTest::newRow("array value") << QByteArray(R"({"a":[1]})") << false << QString();
    // A repeated name refuses the whole body, so neither 1 nor 999 can be taken as the amount.
    QTest::newRow("repeated name") << QByteArray(R"({"amount":1,"amount":999})") << false << QString();
    QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})") << false << QString();
    QTest::newRow("more after the object") << QByteArray(R"({"a":1}{"a":2})") << false << QString();
    // Surrogate halves that are not properly paired are refused, as is raw UTF-8 that is overlong
    // or cut short.
    QTest::newRow("lone high surrogate") << QByteArray(R"({"t":"\ud83c"})") << false << QString();
    QTest::newRow("lone low surrogate") << QByteArray(R"({"t":"\udf89"})") << false << QString();
    QTest::newRow("overlong UTF-8") << QByteArray("{\"t\":\"\xC0\xAF\"}") << false << QString();
    QTest::newRow("UTF-8 cut short") << QByteArray("{\"t\":\"\xE6\x81\"}") << false << QString();
    // A raw control character inside a string is refused. Line breaks must arrive escaped.
    QTest::newRow("raw line break in a string") << QByteArray("{\"t\":\"a\nb\"}") << false << QString();
    QTest::newRow("unclosed string") << QByteArray(R"({"t":"abc)") << false << QString();
    QTest::newRow("leading zero") << QByteArray(R"({"a":01})") << false << QString();
    QTest::newRow("bare word") << QByteArray(R"({"a":yes})") << false << QString();
    QTest::newRow("single quotes") << QByteArray(R"({'a':1})") << false << QString();
    QTest::newRow("cut in the middle") << QByteArray(R"({"a":)") << false << QString();
    // Empty input is not an object. readCommand treats an empty body separately, as the undo row
    // shows.
    QTest::newRow("empty") << QByteArray("") << false << QString();
}

void ControlTest::bodies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, read);
    QFETCH(QString, firstValue);
    const json::Reading reading = json::readObject(body.toStdString());
    QCOMPARE(reading.object.has_value(), read);
    // The error text is empty exactly when an object was read.
    QCOMPARE(reading.error.empty(), read);
    // Field values are compared as their text, so a number's text is its digits as written, for
    // example "10".
    if (read && !reading.object->fields.empty())
        QCOMPARE(QString::fromStdString(reading.object->fields.front().second.text), firstValue);
}

void ControlTest::quotedReadsBack()
{
    // The test text mixes a quote, a backslash, the control bytes 0x01 and 0x7f, a tab and
    // non-ASCII text. quoted followed by readObject must give back exactly the same bytes.
    const std::string text = "say \"hi\"\\ \x01\t\x7f 恭喜";
    const json::Reading reading = json::readObject("{\"t\":" + json::quoted(text) + "}");
    QVERIFY(reading.object);
    QCOMPARE(reading.object->find("t")->text, text);
}

void ControlTest::commands_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status"); // 0 for a command
    QTest::addColumn<QString>("expected"); // the command's fingerprint, or the refusal's code

    // Builds the expected fingerprint from a Command whose defaults are team 0, amount 0, empty
    // text and no seconds. Each row therefore compares the whole command at once.
    const auto fingerprint = [](Action action, int team = 0, std::int64_t amount = 0, std::string text = {},
                                std::optional<std::int64_t> seconds = std::nullopt) {
        control::Command c;
        c.action = action;
        c.team = team;
        c.amount = amount;
        c.text = std::move(text);
        c.seconds = seconds;
        return QString::fromStdString(c.fingerprint());
    };
    QTest::newRow("state") << QByteArray("GET") << QByteArray("/api/v1/state") << QByteArray() << 0 << fingerprint(Action::State);
    QTest::newRow("add to team 1") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amount":10})") << 0 << fingerprint(Action::Add, 1, 10);
    // 999999999 is the largest accepted amount. The requestId is accepted, and the read command's
    // fingerprint must equal one built without any requestId.
    QTest::newRow("add the most to team 2") << QByteArray("POST") << QByteArray("/api/v1/teams/2/add") << QByteArray(R"({"amount":999999999,"requestId":"x"})") << 0 << fingerprint(Action::Add, 2, 999999999);
    // An empty body and "{}" are both accepted by undo and redo.
    QTest::newRow("undo without a body") << QByteArray("POST") << QByteArray("/api/v1/undo") << QByteArray() << 0 << fingerprint(Action::Undo);
    QTest::newRow("redo with an empty object") << QByteArray("POST") << QByteArray("/api/v1/redo") << QByteArray("{}") << 0 << fingerprint(Action::Redo);
    QTest::newRow("reset confirmed") << QByteArray("POST") << QByteArray("/api/v1/reset") << QByteArray(R"({"confirm":true})") << 0 << fingerprint(Action::Reset);
    QTest::newRow("banner") << QByteArray("POST") << QByteArray("/api/v1/banner") << QByteArray(R"({"text":"感谢 <b>"})") << 0 << fingerprint(Action::Banner, 0, 0, "感谢 <b>");
    // An empty banner text gives the same fingerprint as the default command.
    QTest::newRow("empty banner") << QByteArray("POST") << QByteArray("/api/v1/banner") << QByteArray(R"({"text":""})") << 0 << fingerprint(Action::Banner);
    QTest::newRow("round start with a length") << QByteArray("POST") << QByteArray("/api/v1/round/start") << QByteArray(R"({"seconds":300})") << 0 << fingerprint(Action::RoundStart, 0, 0, {}, 300);
    // Without a body, seconds stays unset rather than taking a number.
    QTest::newRow("round start") << QByteArray("POST") << QByteArray("/api/v1/round/start") << QByteArray() << 0 << fingerprint(Action::RoundStart);
    QTest::newRow("round end") << QByteArray("POST") << QByteArray("/api/v1/round/end") << QByteArray() << 0 << fingerprint(Action::RoundEnd);

    // Only teams 1 and 2 have add paths, so team 3 is an unknown path (404), not a range error.
    QTest::newRow("unknown path") << QByteArray("POST") << QByteArray("/api/v1/teams/3/add") << QByteArray(R"({"amount":1})") << 404 << "not_found";
    // A known path with the wrong method is refused with 405, whatever the body.
    QTest::newRow("a change by GET") << QByteArray("GET") << QByteArray("/api/v1/teams/1/add") << QByteArray() << 405 << "method_not_allowed";
    QTest::newRow("state by POST") << QByteArray("POST") << QByteArray("/api/v1/state") << QByteArray() << 405 << "method_not_allowed";
    // state takes no body at all.
    QTest::newRow("state with a body") << QByteArray("GET") << QByteArray("/api/v1/state") << QByteArray(R"({"a":1})") << 400 << "bad_request";
    QTest::newRow("no amount") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray() << 400 << "bad_request";
    QTest::newRow("amount as text") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amount":"10"})") << 400 << "bad_request";
    // Unknown field names are refused, so a misspelt amount cannot be ignored and default
    // silently.
    QTest::newRow("misspelt field") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amout":10})") << 400 << "bad_request";
    QTest::newRow("not JSON") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray("amount=10") << 400 << "bad_request";
    // Amounts must be whole numbers from 1 to 999999999. Zero, negatives, 1000000000, numbers too
    // big for any integer, fractions and exponents are all out of range (422), not malformed
    // (400).
    QTest::newRow("amount 0") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amount":0})") << 422 << "out_of_range";
    QTest::newRow("negative amount") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amount":-5})") << 422 << "out_of_range";
    QTest::newRow("amount over the most") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amount":1000000000})") << 422 << "out_of_range";
    QTest::newRow("huge amount") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amount":99999999999999999999999})") << 422 << "out_of_range";
    QTest::newRow("fractional amount") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amount":1.5})") << 422 << "out_of_range";
    QTest::newRow("amount with an exponent") << QByteArray("POST") << QByteArray("/api/v1/teams/1/add") << QByteArray(R"({"amount":1e3})") << 422 << "out_of_range";
    // reset needs confirm to be the boolean true. A missing field or the string "true" is a bad
    // request.
    QTest::newRow("reset unconfirmed") << QByteArray("POST") << QByteArray("/api/v1/reset") << QByteArray() << 400 << "bad_request";
    QTest::newRow("reset confirmed by a string") << QByteArray("POST") << QByteArray("/api/v1/reset") << QByteArray(R"({"confirm":"true"})") << 400 << "bad_request";
    // Banner text containing a line break or a C1 control character such as U+0085 is out of
    // range.
    QTest::newRow("banner with a line break") << QByteArray("POST") << QByteArray("/api/v1/banner") << QByteArray(R"({"text":"a\nb"})") << 422 << "out_of_range";
    QTest::newRow("banner with a C1 control") << QByteArray("POST") << QByteArray("/api/v1/banner") << QByteArray(R"({"text":"a\u0085b"})") << 422 << "out_of_range";
    QTest::newRow("banner as a number") << QByteArray("POST") << QByteArray("/api/v1/banner") << QByteArray(R"({"text":5})") << 400 << "bad_request";
    // A round of 9 seconds or of 6000 seconds is refused, while 300 is accepted.
    QTest::newRow("round too short") << QByteArray("POST") << QByteArray("/api/v1/round/start") << QByteArray(R"({"seconds":9})") << 422 << "out_of_range";
    QTest::newRow("round too long") << QByteArray("POST") << QByteArray("/api/v1/round/start") << QByteArray(R"({"seconds":6000})") << 422 << "out_of_range";
    // requestId must be a non-empty string. 129 characters are refused.
    QTest::newRow("empty requestId") << QByteArray("POST") << QByteArray("/api/v1/undo") << QByteArray(R"({"requestId":""})") << 400 << "bad_request";
    QTest::newRow("requestId as a number") << QByteArray("POST") << QByteArray("/api/v1/undo") << QByteArray(R"({"requestId":7})") << 400 << "bad_request";
    QTest::newRow("requestId too long") << QByteArray("POST") << QByteArray("/api/v1/undo") << "{\"requestId\":\"" + QByteArray(129, 'x') + "\"}" << 400 << "bad_request";
}

void ControlTest::commands()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const auto read = control::readCommand(method.toStdString(), path.toStdString(), body.toStdString());
    if (status == 0) {
        // An unexpected refusal fails the row with its own message.
        if (const auto* refused = std::get_if<control::Refusal>(&read))
            QFAIL(refused->message.c_str());
        QCOMPARE(QString::fromStdString(std::get<control::Command>(read).fingerprint()), expected);
        return;
    }
    QVERIFY(std::holds_alternative<control::Refusal>(read));
    const control::Refusal& refused = std::get<control::Refusal>(read);
    QCOMPARE(refused.status, status);
    QCOMPARE(QString::fromStdString(refused.code), expected);
    // The error itself is JSON a script can read.
    const json::Reading error = json::readObject(refused.json());
    QVERIFY(error.object && error.object->find("message"));
    QCOMPARE(QString::fromStdString(error.object->find("error")->text), expected);
    // The list of allowed methods is filled only for 405 refusals.
    QCOMPARE(refused.allow.empty(), status != 405);
}

void ControlTest::words_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("request"); // "METHOD path body", or "" for a refusal

    QTest::newRow("add") << QStringList{"add", "1", "10"} << R"(POST /api/v1/teams/1/add {"amount":10})";
    QTest::newRow("add to team 2") << QStringList{"add", "2", "999999999"} << R"(POST /api/v1/teams/2/add {"amount":999999999})";
    // Commands without a body produce an empty body, hence the trailing space in the expected
    // request.
    QTest::newRow("undo") << QStringList{"undo"} << "POST /api/v1/undo ";
    QTest::newRow("reset") << QStringList{"reset"} << R"(POST /api/v1/reset {"confirm":true})";
    QTest::newRow("state") << QStringList{"state"} << "GET /api/v1/state ";
    // Quotes in the banner text are escaped when the body is built.
    QTest::newRow("banner with quotes") << QStringList{"banner", "感谢 \"老板\""} << R"(POST /api/v1/banner {"text":"感谢 \"老板\""})";
    QTest::newRow("round start") << QStringList{"round", "start", "300"} << R"(POST /api/v1/round/start {"seconds":300})";
    QTest::newRow("round pause") << QStringList{"round", "pause"} << "POST /api/v1/round/pause ";
    QTest::newRow("nothing") << QStringList{} << "";
    QTest::newRow("team 3") << QStringList{"add", "3", "10"} << "";
    // The amount word must be plain digits. Text that would change the shape of the JSON body is
    // refused.
    QTest::newRow("amount as JSON") << QStringList{"add", "1", "10,\"x\":1"} << "";
    QTest::newRow("negative amount") << QStringList{"add", "1", "-10"} << "";
    QTest::newRow("banner without text") << QStringList{"banner"} << "";
    // Round length is given only as whole seconds, so "5:00" is refused.
    QTest::newRow("round start in minutes") << QStringList{"round", "start", "5:00"} << "";
    QTest::newRow("unknown") << QStringList{"jump"} << "";
}

void ControlTest::words()
{
    QFETCH(QStringList, words);
    QFETCH(QString, request);
    std::vector<std::string> utf8;
    for (const QString& word : words)
        utf8.push_back(word.toStdString());
    const auto made = control::requestForWords(utf8);
    if (request.isEmpty()) {
        // A refusal comes back as a message string instead of a request.
        QVERIFY(std::holds_alternative<std::string>(made));
        return;
    }
    const auto& r = std::get<control::Request>(made);
    // Joins method, path and body with single spaces, in the same form as the rows.
    QCOMPARE(QString::fromStdString(r.method + ' ' + r.path + ' ' + r.body), request);
}

void ControlTest::replayKeepsTheLastThousand()
{
    control::ReplayWindow window;
    // Remembers 1001 ids in a window that keeps 1000, so the oldest, id0, is dropped.
    for (int i = 0; i < 1001; ++i)
        window.remember("id" + std::to_string(i), {"f", 200, std::to_string(i)});
    QCOMPARE(window.size(), std::size_t(1000));
    QVERIFY(!window.find("id0"));
    QCOMPARE(window.find("id1")->body, "1");
    QCOMPARE(window.find("id1000")->body, "1000");
    // A second answer for a kept id replaces nothing in the order.
    window.remember("id1", {"f", 200, "again"});
    window.remember("id1001", {"f", 200, "1001"});
    // id1 was remembered again but kept its place as the oldest. Adding id1001 therefore drops
    // id1, not id2.
    QVERIFY(!window.find("id1"));
    QVERIFY(window.find("id2"));
}

void ControlTest::rateLimitOverAnySecond()
{
    // The limiter admits at most 50 requests within any 1000 ms span of admitted times.
    control::RateLimiter limiter(50);
    // Admits 50 requests at 1000 to 1049 ms.
    for (int i = 0; i < 50; ++i)
        QVERIFY(limiter.admit(1000 + i));
    QVERIFY(!limiter.admit(1050));
    QVERIFY(!limiter.admit(1999)); // the first admission is 999 ms old
    // At 2000 the admission at 1000 is a full second old and no longer counts, which frees one
    // slot. The one at 1001 still counts, so a second request at 2000 is refused.
    QVERIFY(limiter.admit(2000));
    QVERIFY(!limiter.admit(2000));
    // Refused requests do not count: one second after a flood all passes again.
    for (int i = 0; i < 1000; ++i)
        limiter.admit(2500);
    // At 3049 the admission at 2000 no longer counts, while those at 2500 still do. That leaves
    // exactly one free slot, so the first call passes and the second is refused.
    QVERIFY(limiter.admit(3049));
    QVERIFY(!limiter.admit(3049));
}

void ControlTest::secretComparison_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("same");
    // A 64-byte token of repeated 'a' serves as the expected secret.
    const QByteArray token(64, 'a');
    QTest::newRow("equal") << token << token << true;
    QTest::newRow("last byte differs") << token.left(63) + 'b' << token << false;
    QTest::newRow("a prefix") << token.left(32) << token << false;
    QTest::newRow("longer") << token + 'a' << token << false;
    QTest::newRow("empty guess") << QByteArray() << token << false;
    // Two empty values do not match, so an unset secret never accepts any token.
    QTest::newRow("no secret at all") << QByteArray() << QByteArray() << false;
    // The expected value is "ab" plus a zero byte. Sizes come from explicit lengths, not from zero
    // termination, so the extra zero byte makes the values differ.
    QTest::newRow("zero bytes past a guess's end") << QByteArray("ab") << QByteArray("ab\0", 3) << false;
}

void ControlTest::secretComparison()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, expected);
    QFETCH(bool, same);
    // Each value is passed as a pointer with an explicit size, so embedded zero bytes are compared
    // too.
    QCOMPARE(control::sameSecret({given.constData(), std::size_t(given.size())},
                                 {expected.constData(), std::size_t(expected.size())}),
             same);
}

QTEST_GUILESS_MAIN(ControlTest)
#include "control_test.moc"
