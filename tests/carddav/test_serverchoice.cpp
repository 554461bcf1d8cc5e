// The server dialog's rules without a screen: which addresses are taken as typed, and what the
// keyring is asked to do.

#include "ServerChoice.h"

#include "CardDavSender.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(KeyringChange)

class TestServerChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addresses_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("url");
        QTest::addRow("https") << u"https://cloud.example.org"_s << Failure::None
                               << u"https://cloud.example.org"_s;
        QTest::addRow("no scheme: https, never http")
            << u"  cloud.example.org/dav/ "_s << Failure::None
            << u"https://cloud.example.org/dav/"_s;
        QTest::addRow("http elsewhere") << u"http://cloud.example.org"_s << Failure::InsecureUrl
                                        << u"http://cloud.example.org"_s;
        QTest::addRow("http to this machine")
            << u"http://127.0.0.1:5232/"_s << Failure::None << u"http://127.0.0.1:5232/"_s;
        QTest::addRow("password in it")
            << u"https://ann:secret@cloud.example.org"_s << Failure::PasswordInUrl << QString();
        QTest::addRow("empty") << QString() << Failure::InvalidUrl << QString();
    }
    void addresses() {
        QFETCH(QString, typed);
        QFETCH(Failure, failure);
        QFETCH(QString, url);
        const Problem p = serverAddressProblem(typed);
        QCOMPARE(p.failure, failure);
        QVERIFY(!p.url.toString().contains(u"secret"_s));
        if (!url.isEmpty()) {
            QCOMPARE(serverUrl(typed).toString(), url);
        }
        ServerChoice choice;
        choice.address = typed;
        QCOMPARE(serverDialogRules(choice, false).accept, failure == Failure::None);
        QCOMPARE(syncSettings(choice, {}).server.url, serverUrl(typed));
    }

    void keyring_data() {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("rememberOffered");
        QTest::addColumn<KeyringChange>("change");
        QTest::addRow("new password kept")
            << true << u"ann"_s << true << u"pw"_s << true << KeyringChange::Write;
        QTest::addRow("empty box keeps the stored one")
            << true << u"ann"_s << true << QString() << true << KeyringChange::None;
        QTest::addRow("no longer remembered")
            << true << u"ann"_s << false << u"pw"_s << true << KeyringChange::Delete;
        QTest::addRow("no keyring runs")
            << false << u"ann"_s << true << u"pw"_s << false << KeyringChange::None;
        QTest::addRow("no user to file it under")
            << true << QString() << true << u"pw"_s << false << KeyringChange::None;
    }
    void keyring() {
        QFETCH(bool, available);
        QFETCH(QString, user);
        QFETCH(bool, remember);
        QFETCH(QString, password);
        QFETCH(bool, rememberOffered);
        QFETCH(KeyringChange, change);
        ServerChoice choice;
        choice.address = u"https://Cloud.Example.org:8443/dav/"_s;
        choice.user = user;
        choice.rememberPassword = remember;
        choice.password = password;
        QCOMPARE(serverDialogRules(choice, available).remember, rememberOffered);
        QCOMPARE(keyringChange(choice, available), change);
        QCOMPARE(keyringHost(choice), u"cloud.example.org"_s);
    }
};

QTEST_GUILESS_MAIN(TestServerChoice)
#include "test_serverchoice.moc"
