#pragma once
// The Tunnels pane: every running forwarding rule of every open session
// with its state, its open connections and the bytes it carried each way,
// or why it could not listen. It reads the tunnels board twice a second
// while it can be seen.

#include "session/tunnel_board.h"

#include <QTreeWidget>

class QTimer;

class CTunnelsPane : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CTunnelsPane(tunnel_board& board, QWidget* parent = nullptr);

    // Reads the board now.
    void refresh();
    void retranslate();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    tunnel_board& board_;
    QTimer* timer_;
    std::vector<tunnel_status> shown_;
};
