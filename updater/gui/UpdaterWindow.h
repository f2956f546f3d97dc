#pragma once

#include "Updater.h"
#include "VersionInfo.h"

#include <QWidget>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace freshet {

class ReliefLabel;

// Freshet's only window: the version line, the file panel with its progress gauge,
// the title labels and the status line, under a gradient caption and inside a light frame.
// It has no caption buttons: it ends by itself.
class UpdaterWindow : public QWidget, public FreshetView {
    Q_OBJECT
public:
    UpdaterWindow(const QStringList &arguments, QWidget *parent = nullptr);
    ~UpdaterWindow() override;

    Updater &updater() { return *m_updater; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    // FreshetView
    void setVersionLine(const QString &text) override;
    void setStatus(const QString &text) override;
    void setPanelVisible(bool visible) override;
    void setFileName(const QString &name) override;
    void setComment(const QString &comment) override;
    void setProgress(qint64 position, qint64 maximum, const QString &text) override;
    void showMessage(Icon icon, const QString &caption, const QString &text) override;
    bool ask(const QString &caption, const QString &text) override;

    static constexpr int CaptionHeight = 22;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void runUpdate();
    static void pump(int ms);

    QStringList m_arguments;
    MibVersionInfo m_versionInfo;
    QLabel *m_versionLine = nullptr;
    QLabel *m_statusLine = nullptr;
    QFrame *m_filePanel = nullptr;
    QLabel *m_fileNameLabel = nullptr;
    QLabel *m_progressText = nullptr;
    QLabel *m_commentLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_cancelButton = nullptr;
    ReliefLabel *m_titleLabel = nullptr;
    ReliefLabel *m_versionLabel = nullptr;
    ReliefLabel *m_copyrightLabel = nullptr;
    std::unique_ptr<Updater> m_updater;
    bool m_firstActivation = true;
    QPoint m_dragFrom;
};

} // namespace freshet
