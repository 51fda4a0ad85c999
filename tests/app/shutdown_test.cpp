// The one way the program ends: quitAll, and a quit called while windows close.
#include "shutdown.h"

#include <QTest>

#include <functional>

using namespace karunel;

class ShutdownTest : public QObject {
    Q_OBJECT

private slots:
    void quitAllUnloadsInLoadOrderAndFinishesOnce()
    {
        QStringList unloaded;
        QList<QStringList> unloadedAtEachFinish;
        Shutdown program([&] { unloadedAtEachFinish << unloaded; });
        QObject first, second, third, late;
        auto window = [&](QObject &w, const QString &name, std::function<void()> more = {}) {
            program.windowLoaded(&w, [&program, &w, name, more, &unloaded] {
                unloaded << name;
                program.windowUnloaded(&w);
                if (more)
                    more();
            });
        };
        window(first, QStringLiteral("first"));
        // Unloading the second window enters quitAll again, as the closing screen does.
        window(second, QStringLiteral("second"), [&program] { program.quitAll(); });
        // Unloading the third loads another, as a window's close handling may.
        window(third, QStringLiteral("third"), [&] { window(late, QStringLiteral("late")); });

        program.quitAll();
        // The inner call unloads what is left and finishes; the outer one finds nothing left
        // and does not finish again. The window loaded meanwhile is left to the owner.
        QCOMPARE(unloadedAtEachFinish, (QList<QStringList>{{"first", "second", "third"}}));
        QVERIFY(program.isLoaded(&late));
        program.quitAll();
        QCOMPARE(unloadedAtEachFinish.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ShutdownTest)
#include "shutdown_test.moc"
