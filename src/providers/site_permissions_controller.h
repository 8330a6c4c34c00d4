#pragma once

#include "core/site_permissions.h"
#include "list_controller.h"

#include <optional>

namespace brindle {

// A remembered answer as the settings list it.
struct SitePermissionEntry {
    Q_GADGET
    Q_PROPERTY(QString origin MEMBER origin CONSTANT)
    Q_PROPERTY(QString host MEMBER host CONSTANT)
    Q_PROPERTY(QString feature MEMBER feature CONSTANT)
    Q_PROPERTY(bool allowed MEMBER allowed CONSTANT)
    Q_PROPERTY(qint64 changedAt MEMBER changedAt CONSTANT)

public:
    QString origin;
    QString host; // what the site is called on screen (plain text from outside)
    QString feature;
    bool allowed = false;
    qint64 changedAt = 0;

    bool operator==(const SitePermissionEntry&) const = default;
};

// The answers the user asked to remember for sites' requests (notifications, location, camera,
// ...), by site, for the settings page that changes or removes them, and the lookup that
// pages' requests are decided by.
class BrowsingTables;

class SitePermissionsController : public brindle::ListController, public RecordListHolder<SitePermissionEntry> {
    Q_OBJECT

public:
    // The answers live in `tables`: the profile's, or a private window's held in memory.
    explicit SitePermissionsController(BrowsingTables& tables, QObject* parent = nullptr);

    RecordListModelBase* model() override { return &m_model; }
    void reload() override;

    // Asks the database, not the published list, so that a request never waits for a reload.
    // A failing read counts as no answer: the user is asked.
    std::optional<bool> remembered(const QString& origin, const QString& feature) const;
    // Each reports failure through errorReported, never by throwing.
    Q_INVOKABLE void remember(const QString& origin, const QString& feature, bool allowed);
    Q_INVOKABLE void forget(const QString& origin, const QString& feature);

signals:
    void errorReported(const QString& message);
    // An answer was remembered (from a prompt or the settings page).
    void answerChanged(const QString& origin, const QString& feature, bool allowed);

private:
    BrowsingTables& m_tables;
    RecordListModel<SitePermissionEntry> m_model;
};

} // namespace brindle
