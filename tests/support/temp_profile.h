#pragma once

#include <QString>
#include <QTemporaryDir>

namespace brindle::test {

// A fresh profile folder for one test: Paths point into it, and the database is closed again
// when the profile goes away so the next test starts clean. The folder is removed once the web
// engine has closed its files in it, so a web profile on disk must be gone before this is.
class TempProfile {
public:
    TempProfile();
    ~TempProfile();

    QString path() const { return m_dir.path(); }
    QString databasePath() const;
    // Opens the database in this profile.
    void openDb() const;

private:
    static constexpr int kCloseTimeoutMs = 30000;
    QTemporaryDir m_dir;
};

} // namespace brindle::test
