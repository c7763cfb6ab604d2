#include "tunnels_pane.h"

#include "base/ui/string_table.h"

#include <QHeaderView>
#include <QLocale>
#include <QTimer>

namespace {

enum column : int {
    session_column,
    rule_column,
    state_column,
    connections_column,
    sent_column,
    received_column,
    column_count
};

QString state_text(const tunnel_status& status) {
    switch (status.now) {
    case tunnel_status::state::listening: return tr_id(ids::tunnel_state_listening);
    case tunnel_status::state::failed:
        return tr_format(ids::tunnel_state_failed, status.error.c_str());
    default: return tr_id(ids::tunnel_state_starting);
    }
}

QString size_text(std::uint64_t bytes) {
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1,
                                       QLocale::DataSizeTraditionalFormat);
}

} // namespace

CTunnelsPane::CTunnelsPane(tunnel_board& board, QWidget* parent)
    : QTreeWidget(parent), board_(board), timer_(new QTimer(this)) {
    setColumnCount(column_count);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(rule_column, QHeaderView::Stretch);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &CTunnelsPane::refresh);
    retranslate();
}

void CTunnelsPane::refresh() {
    std::vector<tunnel_status> now = board_.snapshot();
    if (now == shown_) return;
    shown_ = std::move(now);
    while (topLevelItemCount() > static_cast<int>(shown_.size()))
        delete takeTopLevelItem(topLevelItemCount() - 1);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        QTreeWidgetItem* row = topLevelItem(static_cast<int>(i));
        if (!row) {
            row = new QTreeWidgetItem(this);
            for (const int c : {connections_column, sent_column, received_column})
                row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        const tunnel_status& status = shown_[i];
        row->setText(session_column, QString::fromStdString(status.session));
        row->setText(rule_column, QString::fromStdString(status.rule));
        row->setText(state_column, state_text(status));
        row->setToolTip(state_column, state_text(status));
        row->setText(connections_column, QString::number(status.connections));
        row->setText(sent_column, size_text(status.bytes_sent));
        row->setText(received_column, size_text(status.bytes_received));
    }
}

void CTunnelsPane::retranslate() {
    setHeaderLabels({tr_id(ids::tunnel_column_session), tr_id(ids::tunnel_column_rule),
                     tr_id(ids::tunnel_column_state), tr_id(ids::tunnel_column_connections),
                     tr_id(ids::tunnel_column_sent), tr_id(ids::tunnel_column_received)});
    setAccessibleName(tr_id(ids::tunnels_title));
    shown_.clear(); // the state texts are words of the language
    refresh();
}

void CTunnelsPane::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    refresh();
    timer_->start();
}

void CTunnelsPane::hideEvent(QHideEvent* event) {
    timer_->stop();
    QTreeWidget::hideEvent(event);
}
