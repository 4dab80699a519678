/*
 * Implements the store's shared helpers and PurchaseBook, which holds registered products and
 * purchases in two separate lists. A purchase passes Refuse when requested and RefuseAtCompletion
 * when it finishes, is then added by Record, and stays unconfirmed until Confirm. Serialize and
 * Parse carry the purchases and the transaction counter across runs as text; products are not part
 * of it and have to be registered again through SetProducts.
 */
#include "engine/services/Store.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/services/PurchaseBook.h"
#include "engine/text/Split.h"

namespace eng {

const char* ProductKindName(ProductKind kind) {
  switch (kind) {
    case ProductKind::Consumable:
      return "Consumable";
    case ProductKind::NonConsumable:
      return "NonConsumable";
  }
  return "?";
}

const char* PurchaseStatusName(PurchaseStatus status) {
  switch (status) {
    case PurchaseStatus::Success:
      return "Success";
    case PurchaseStatus::NotReady:
      return "NotReady";
    case PurchaseStatus::NotOffered:
      return "NotOffered";
    case PurchaseStatus::Cancelled:
      return "Cancelled";
    case PurchaseStatus::Failed:
      return "Failed";
  }
  return "?";
}

std::string PurchaseResult::Reason() const {
  std::string text = PurchaseStatusName(status);
  if (!message.empty()) text += ": " + message;
  return text;
}

// Takes its answer from OfferedProducts, so nothing is offered while the store is not ready. Each
// call builds that list anew.
bool Store::IsOffered(std::string_view product_id) const {
  const auto offered = OfferedProducts();
  return std::any_of(offered.begin(), offered.end(), [&](const auto& p) { return p.id == product_id; });
}

// ---------------------------------------------------------------- PurchaseBook

namespace {

// Rejecting control characters keeps tabs and newlines out of ids, which the saved text uses as
// separators. The cast matters where char is signed: bytes of 0x80 and above would be negative and
// fail the comparison, though they are accepted here.
bool IsPlainId(std::string_view id) {
  if (id.empty()) return false;
  for (const char c : id)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

PurchaseResult Failure(PurchaseStatus status, std::string_view product_id, std::string message) {
  PurchaseResult r;
  r.status = status;
  r.productId = std::string(product_id);
  r.message = std::move(message);
  return r;
}

// Serialize writes this as the first line and Parse requires exactly the same text, so changing it
// makes earlier saved lists unreadable.
constexpr std::string_view kHeader = "purchases 1";

}  // namespace

void PurchaseBook::SetProducts(std::vector<ProductDefinition> products) {
  products_.clear();
  for (auto& p : products) {
    if (!IsPlainId(p.id)) {
      Log::Warning("store: product id \"" + p.id + "\" refused: it must be non-empty without spaces");
      continue;
    }
    // For a repeated id the first definition wins, and the later one is dropped without a warning.
    if (Product(p.id)) continue;
    products_.push_back(std::move(p));
  }
}

// The pointer refers into products_ and is valid only until the next SetProducts.
const ProductDefinition* PurchaseBook::Product(std::string_view product_id) const {
  for (const auto& p : products_)
    if (p.id == product_id) return &p;
  return nullptr;
}

// The order decides which reason is given: not ready comes before not offered, and that before
// already owned.
std::optional<PurchaseResult> PurchaseBook::Refuse(bool ready, bool offered,
                                                   std::string_view product_id) const {
  if (!ready) return Failure(PurchaseStatus::NotReady, product_id, "the store is not ready");
  if (!Product(product_id) || !offered)
    return Failure(PurchaseStatus::NotOffered, product_id, "the store does not offer this product");
  return RefuseAtCompletion(product_id);
}

std::optional<PurchaseResult> PurchaseBook::RefuseAtCompletion(std::string_view product_id) const {
  const ProductDefinition* product = Product(product_id);
  if (!product || product->kind != ProductKind::NonConsumable) return std::nullopt;
  // An unconfirmed purchase counts as owned too, so a non-consumable cannot be bought again while
  // its confirmation is pending. Consumables and unregistered products have already returned
  // above.
  for (const auto& p : purchases_)
    if (p.productId == product_id) return Failure(PurchaseStatus::Failed, product_id, "already owned");
  return std::nullopt;
}

// The returned reference points into purchases_, so copy what is needed before another purchase is
// added, confirmed or parsed.
const Purchase& PurchaseBook::Record(std::string_view product_id, std::string_view transaction_prefix) {
  const ProductDefinition* product = Product(product_id);
  Purchase p;
  // The number rises with each record and is not handed out again after a consumable is dropped.
  // With the prefix "test-", a new book gives test-1, then test-2, even if test-1 was confirmed in
  // between.
  p.transactionId = std::string(transaction_prefix) + std::to_string(next_transaction_++);
  p.productId = std::string(product_id);
  // The kind is stored with the purchase, so registering other products later does not change how
  // it is confirmed or listed. An unregistered product counts as consumable.
  p.kind = product ? product->kind : ProductKind::Consumable;
  purchases_.push_back(std::move(p));
  return purchases_.back();
}

bool PurchaseBook::Confirm(std::string_view transaction_id) {
  for (auto it = purchases_.begin(); it != purchases_.end(); ++it) {
    if (it->transactionId != transaction_id) continue;
    if (it->confirmed) return false;
    it->confirmed = true;
    // Erasing invalidates the iterator, which is harmless only because the method returns at once.
    // A second Confirm then finds no consumable, while a non-consumable stays and is turned down
    // by its confirmed flag.
    if (it->kind == ProductKind::Consumable) purchases_.erase(it);
    return true;
  }
  return false;
}

std::vector<Purchase> PurchaseBook::Unconfirmed() const {
  std::vector<Purchase> out;
  for (const auto& p : purchases_)
    if (!p.confirmed) out.push_back(p);
  return out;
}

std::vector<Purchase> PurchaseBook::Owned() const {
  std::vector<Purchase> out;
  for (const auto& p : purchases_)
    if (p.kind == ProductKind::NonConsumable) out.push_back(p);
  return out;
}

// One line per field set, tab-separated:
//   purchases 1
//   next <n>
//   <transaction id> <product id> <Consumable|NonConsumable> <0|1 confirmed>
std::string PurchaseBook::Serialize() const {
  // A new book gives the header and "next", a tab and 1. After one unconfirmed consumable, next is
  // 2 and a third line ends in 0.
  std::string out(kHeader);
  out += "\nnext\t" + std::to_string(next_transaction_) + "\n";
  for (const auto& p : purchases_) {
    out += p.transactionId + "\t" + p.productId + "\t" + ProductKindName(p.kind) + "\t" +
           (p.confirmed ? "1" : "0") + "\n";
  }
  return out;
}

// Everything is read into locals first and the members are assigned only at the end, which is what
// leaves the book untouched on failure. error may be null.
bool PurchaseBook::Parse(std::string_view text, std::string* error) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    // Each line must end in a newline, as Serialize writes it, so text cut off in the middle of a
    // line is noticed. Empty text yields no lines and fails the header check below.
    if (end == std::string_view::npos) return fail("the last line is incomplete");
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 2 || lines[0] != kHeader) return fail("not a purchase list");
  const auto next_fields = Split(lines[1], '\t');
  uint64_t next = 0;
  // Zero is refused because numbering starts at 1; a number too large for 64 bits makes from_chars
  // report an error.
  if (next_fields.size() != 2 || next_fields[0] != "next" ||
      std::from_chars(next_fields[1].data(), next_fields[1].data() + next_fields[1].size(), next).ec !=
          std::errc() ||
      next == 0)
    return fail("bad line 2");
  std::vector<Purchase> purchases;
  for (size_t i = 2; i < lines.size(); ++i) {
    const auto f = Split(lines[i], '\t');
    const bool kind_ok = f.size() == 4 && (f[2] == "Consumable" || f[2] == "NonConsumable");
    if (!kind_ok || !IsPlainId(f[0]) || !IsPlainId(f[1]) || (f[3] != "0" && f[3] != "1"))
      return fail("bad line " + std::to_string(i + 1));
    Purchase p;
    // The fields are views into text, so the ids are copied to outlive it.
    p.transactionId = std::string(f[0]);
    p.productId = std::string(f[1]);
    p.kind = f[2] == "Consumable" ? ProductKind::Consumable : ProductKind::NonConsumable;
    p.confirmed = f[3] == "1";
    purchases.push_back(std::move(p));
  }
  purchases_ = std::move(purchases);
  // Restored together with the purchases, so that new transaction ids continue from the saved
  // counter.
  next_transaction_ = next;
  return true;
}

}  // namespace eng
