#pragma once
// A printer object on paper of its own that fails at a chosen print, to
// follow a job that breaks off in the middle of a section. Its texts are
// 100 twips a byte wide at 10 points, in proportion at other sizes.
#include <string>
#include <vector>

#include "print/printer_object.h"

namespace k26::test {

class FailingPrinter : public PrinterObject {
public:
    // Throws PrintError on print number `failAt` (1 for the first); 0 never.
    explicit FailingPrinter(int failAt) : failAt_(failAt) {}

    double ScaleWidth() const override { return 11000; }
    double ScaleHeight() const override { return 16000; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void SetFontSize(double points) override { points_ = points; }
    double FontSize() const override { return points_; }
    void SetFontBold(bool) override {}
    // 100 twips a byte at 10 points.
    double TextWidth(std::string_view text) const override { return 10.0 * points_ * static_cast<double>(text.size()); }
    double LineHeight() const override { return points_ * 20; }
    double Ascent() const override { return points_ * 16; }
    void Print(std::string_view text) override {
        if (++prints_ == failAt_) throw PrintError("paper jam");
        printed.emplace_back(text);
        calls.push_back({std::string(text), points_, x_, y_});
        x_ = 0;
        std::size_t lines = 1;
        for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++lines;
        y_ += static_cast<double>(lines) * LineHeight();
    }
    int Page() const override { return page_; }
    void NewPage() override {
        ++page_;
        x_ = y_ = 0;
    }
    void EndDoc() override {}

    std::vector<std::string> printed;
    // Each print with the size and the place it was printed at.
    struct Call {
        std::string text;
        double points, x, y;
    };
    std::vector<Call> calls;

private:
    int failAt_;
    int prints_ = 0;
    int page_ = 1;
    double x_ = 0, y_ = 0, points_ = 10;
};

}  // namespace k26::test
