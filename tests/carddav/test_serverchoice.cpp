// The server dialog's rules without a screen: which addresses are taken, what the keyring is
// asked to do, what is kept for the next start, and what step 3 offers for a server.

#include "ServerChoice.h"

#include "CardDavSender.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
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
        QTest::addRow("http to localhost")
            << u"http://localhost:5232/"_s << Failure::None << u"http://localhost:5232/"_s;
        QTest::addRow("password in it")
            << u"https://ann:secret@cloud.example.org"_s << Failure::PasswordInUrl << QString();
        QTest::addRow("other scheme")
            << u"ftp://cloud.example.org"_s << Failure::InvalidUrl << QString();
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

    // What the next start finds, and never the password.
    void keptForTheNextStart() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"settings.conf"_s);
        ServerChoice choice;
        choice.address = u" https://cloud.example.org "_s;
        choice.user = u"ann"_s;
        choice.addressBook = u"https://cloud.example.org/dav/ann/contacts/"_s;
        choice.addressBookName = u"Contacts"_s;
        choice.rememberPassword = true;
        choice.password = u"pa55-w0rd"_s;
        choice.uidColumn = 3;
        choice.onlyNew = true;
        {
            QSettings settings(path, QSettings::IniFormat);
            saveServerChoice(settings, choice);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(!written.contains("pa55-w0rd"));
        QVERIFY(written.contains("cloud.example.org"));

        QSettings settings(path, QSettings::IniFormat);
        ServerChoice expected = choice;
        expected.address = choice.address.trimmed();
        expected.password.clear();
        // The column is the sheet's, and whether to update is asked each time.
        expected.uidColumn = -1;
        expected.onlyNew = false;
        QCOMPARE(loadServerChoice(settings), expected);
    }

    void step3ForAServer_data() {
        QTest::addColumn<ImportTarget>("target");
        QTest::addColumn<bool>("sendable");
        QTest::addColumn<VCardVersion>("ownChoice");
        QTest::addColumn<VCardVersion>("shownForFolder");
        QTest::addColumn<VCardVersion>("shownForServer");
        QTest::addRow("any, 2.1") << ImportTarget::Generic << true << VCardVersion::V21
                                  << VCardVersion::V21 << VCardVersion::V30;
        QTest::addRow("any, 4.0") << ImportTarget::Generic << true << VCardVersion::V40
                                  << VCardVersion::V40 << VCardVersion::V40;
        QTest::addRow("apple") << ImportTarget::Apple << true << VCardVersion::V21
                               << VCardVersion::V30 << VCardVersion::V30;
        QTest::addRow("google") << ImportTarget::Google << true << VCardVersion::V21
                                << VCardVersion::V30 << VCardVersion::V30;
        QTest::addRow("outlook") << ImportTarget::Outlook << false << VCardVersion::V21
                                 << VCardVersion::V21 << VCardVersion::V30;
        QTest::addRow("android") << ImportTarget::Android << false << VCardVersion::V40
                                 << VCardVersion::V30 << VCardVersion::V30;
    }
    void step3ForAServer() {
        QFETCH(ImportTarget, target);
        QFETCH(bool, sendable);
        QFETCH(VCardVersion, ownChoice);
        QFETCH(VCardVersion, shownForFolder);
        QFETCH(VCardVersion, shownForServer);
        QCOMPARE(targetSendsToServer(target), sendable);
        QCOMPARE(versionShown(target, false, ownChoice), shownForFolder);
        QCOMPARE(versionShown(target, true, ownChoice), shownForServer);
        QVERIFY(!versionOffered(target, true, VCardVersion::V21));
        if (sendable) {
            QVERIFY(versionOffered(target, true, shownForServer));
        }
    }
};

QTEST_GUILESS_MAIN(TestServerChoice)
#include "test_serverchoice.moc"
