// The sender against a server of the tests' own (hostile_server.py) that does what real
// servers do now and then: no ETag, ETags without quotes, cards rewritten, cards refused,
// redirects elsewhere, answers that never end, are not XML, or never come.

#include "CardDavTestSupport.h"

#include <QtTest>

using namespace carddavtest;

namespace {

class HostileServer {
public:
    bool start() {
        m_process.setProgram(u"/usr/bin/python3"_s);
        m_process.setArguments({QStringLiteral(E2V_CARDDAV_TEST_DIR "/hostile_server.py")});
        m_process.start();
        if (!m_process.waitForStarted(5000) || !m_process.waitForReadyRead(10000)) {
            qWarning() << m_process.readAllStandardError();
            return false;
        }
        m_port = m_process.readLine().trimmed().toUShort();
        return m_port != 0;
    }
    ~HostileServer() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // The address book that misbehaves in that way (see hostile_server.py).
    ServerSettings settings(const QString& mode) const {
        ServerSettings s;
        s.url = QUrl(u"http://127.0.0.1:%1/%2/book/"_s.arg(m_port).arg(mode));
        s.user = u"alice"_s;
        s.password = []() { return std::optional<QString>(u"secret"_s); };
        return s;
    }
    // One line per request: method, path, Host header, whether it carried credentials.
    QStringList requests() {
        m_process.waitForReadyRead(100);
        return QString::fromUtf8(m_process.readAllStandardOutput())
            .split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

QList<int> counts(const SyncReport& r) {
    return {r.added, r.updated, r.unchanged, r.notSent};
}

ContactValues named(int i, const QString& last) {
    ContactValues v = contact(i);
    v.LastName = last;
    return v;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestCardDavHostile : public QObject {
    Q_OBJECT
    HostileServer m_server;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_server.start()); }

    // Three runs: five new contacts, the same again, then one of them changed.
    void misbehaving_data() {
        QTest::addColumn<QString>("mode");
        QTest::addRow("PUT answered without ETag") << u"no-etag"_s;
        QTest::addRow("ETags without quotes") << u"unquoted"_s;
        QTest::addRow("card rewritten after the PUT") << u"rewrite"_s;
        QTest::addRow("cards made since the listing") << u"hidden"_s;
    }
    void misbehaving() {
        QFETCH(QString, mode);
        const SyncSettings settings = syncSettings(m_server.settings(mode), QString());
        QList<ContactValues> sheet = contacts(5);
        QCOMPARE(counts(sync(settings, cardsOf(sheet))), (QList<int>{5, 0, 0, 0}));
        QCOMPARE(counts(sync(settings, cardsOf(sheet))), (QList<int>{0, 0, 5, 0}));
        sheet[2].Notes = u"changed"_s;
        const QList<ServerCard> cards = cardsOf(sheet);
        QCOMPARE(counts(sync(settings, cards)), (QList<int>{0, 1, 4, 0}));
        QStringList hrefs;
        for (const ServerCard& c : cards) {
            hrefs.append(settings.server.url.path() + c.uid.toString(QUuid::WithoutBraces) +
                         u".vcf"_s);
        }
        const QHash<QString, QString> book = readCards(settings.server, settings.server.url, hrefs);
        QCOMPARE(book.size(), 5);
        const VCard changed = parseVCard(book.value(hrefs[2])).value_or(VCard());
        QVERIFY(holdsContact(changed, sheet[2]));
        if (mode == u"rewrite"_s) {
            QCOMPARE(textOf(changed, u"X-SERVER-ID"), u"123"_s);
        }
    }

    // The run sends from a worker thread of its own: the network objects must live there.
    void fromAWorkerThread() {
        const SyncSettings settings = syncSettings(m_server.settings(u"plain"_s), QString());
        const QList<ServerCard> cards = cardsOf(contacts(8));
        SyncReport report;
        Qt::HANDLE sentFrom = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&]() {
            report = sync(settings, cards,
                          [&](const CardOutcome&) { sentFrom = QThread::currentThreadId(); });
        }));
        worker->start();
        QVERIFY(worker->wait(20000));
        QCOMPARE(counts(report), (QList<int>{8, 0, 0, 0}));
        QVERIFY(sentFrom && sentFrom != QThread::currentThreadId());
    }

    // A card the server refuses is reported with the server's reason; the others go on.
    void refusedCards() {

        const QList<ContactValues> sheet{contact(0),          named(1, u"FORBIDDEN"_s),
                                         contact(2),          named(3, u"TOO-LARGE"_s),
                                         named(4, u"FULL"_s), contact(5)};
        const SyncReport r =
            sync(syncSettings(m_server.settings(u"refuse"_s), QString()), cardsOf(sheet));
        QCOMPARE(counts(r), (QList<int>{3, 0, 0, 3}));
        QVERIFY(r.stopped.ok());
        QStringList got;
        for (const CardOutcome& o : r.notSentCards) {
            got.append(u"%1 %2: %3 %4"_s.arg(o.row)
                           .arg(o.name)
                           .arg(o.problem.status)
                           .arg(o.problem.reason));
        }
        QCOMPARE(got, (QStringList{u"3 Ann FORBIDDEN: 403 Forbidden"_s,
                                   u"5 Zoë TOO-LARGE: 413 Request Entity Too Large "
                                   u"(max-resource-size)"_s,
                                   u"6 Ann FULL: 507 Insufficient Storage"_s}));
    }

    // Answers that stop the run before a card is sent.
    void brokenAnswers_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Failure>("failure");
        QTest::addRow("redirect to another host") << u"redirect-away"_s << Failure::RedirectRefused;
        QTest::addRow("endless multistatus") << u"endless"_s << Failure::ResponseTooLarge;
        QTest::addRow("malformed multistatus") << u"malformed"_s << Failure::BadResponse;
        QTest::addRow("entity declared") << u"doctype"_s << Failure::BadResponse;
        QTest::addRow("silent server") << u"silent"_s << Failure::TimedOut;
        QTest::addRow("sign-in forbidden") << u"forbidden"_s << Failure::SignInRefused;
    }
    void brokenAnswers() {
        QFETCH(QString, mode);
        QFETCH(Failure, failure);
        SyncSettings settings = syncSettings(m_server.settings(mode), QString());
        settings.server.requestTimeoutMs = 300;
        settings.server.responseLimit = 1024 * 1024;
        QElapsedTimer clock;
        clock.start();
        const SyncReport r = sync(settings, cardsOf(contacts(3)));
        QVERIFY2(r.problem.failure == failure, qPrintable(problemText(r.problem)));
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(r.added, 0);
        // Nothing, and no password above all, ever reached the other host.
        for (const QString& line : m_server.requests()) {
            QVERIFY2(!line.contains(u"127.0.0.2"_s), qPrintable(line));
        }
    }

    // Which addresses the program talks to, and which redirects it follows.
    void addresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<Failure>("failure");
        QTest::addRow("https") << u"https://dav.example.org/"_s << Failure::None;
        QTest::addRow("http to loopback") << u"http://127.0.0.1:8080/"_s << Failure::None;
        QTest::addRow("http to localhost") << u"http://localhost/"_s << Failure::None;
        QTest::addRow("http to IPv6 loopback") << u"http://[::1]:5232/"_s << Failure::None;
        QTest::addRow("http elsewhere") << u"http://dav.example.org/"_s << Failure::InsecureUrl;
        QTest::addRow("http to a private address")
            << u"http://192.168.1.2/"_s << Failure::InsecureUrl;
        QTest::addRow("password in the address")
            << u"https://ann:secret@dav.example.org/"_s << Failure::PasswordInUrl;
        QTest::addRow("other scheme") << u"ftp://dav.example.org/"_s << Failure::InvalidUrl;
        QTest::addRow("no host") << u"https:///x"_s << Failure::InvalidUrl;
    }
    void addresses() {
        QFETCH(QString, url);
        QFETCH(Failure, failure);
        const Problem p = checkServerUrl(QUrl(url));
        QCOMPARE(p.failure, failure);
        QVERIFY(!problemText(p).contains(u"secret"_s));
    }
    void redirects_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("followed");
        QTest::addRow("same host") << u"https://a.example/x"_s << u"https://a.example/y/"_s << true;
        QTest::addRow("same host, other case")
            << u"https://a.example/x"_s << u"https://A.EXAMPLE:8443/y/"_s << true;
        QTest::addRow("http to https")
            << u"http://localhost/x"_s << u"https://localhost/y"_s << true;
        QTest::addRow("https to http")
            << u"https://localhost/x"_s << u"http://localhost/y"_s << false;
        QTest::addRow("other host")
            << u"https://a.example/x"_s << u"https://b.example/x"_s << false;
        QTest::addRow("user slipped in")
            << u"https://a.example/x"_s << u"https://u:p@a.example/x"_s << false;
    }
    void redirects() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, followed);
        QCOMPARE(redirectAllowed(QUrl(from), QUrl(to)), followed);
    }
};

QTEST_GUILESS_MAIN(TestCardDavHostile)
#include "test_carddav_hostile.moc"
