/*
 * Builds the Chinese contract text for a platform or a publishing house and pairs it with the kind
 * of contract, so one call tells the caller both.
 */
#include "game/rules/ContractContent.h"

#include "engine/core/NumberText.h"

namespace {

// A share fraction as the contract shows it: the product in single
// precision, two decimals.
std::string Percent(float fraction) { return engine::NumberText::F2(fraction * 100.0f) + "%"; }

}  // namespace

// Brokerage is a fraction, so 0.25 reads as 25.00% in the text.
std::pair<ContractContent::Conreact, std::string> ContractContent::ContractModel(const ::Terrace& data) const {
    return {Conreact::Terrace,
            "本协议为平台与漫画家之间关于作品签约的合作条款。平台提供订阅服务给漫画家，漫画家的订阅收入将按照" +
                Percent(data.Brokerage) + "的分成给平台"};
}

std::pair<ContractContent::Conreact, std::string> ContractContent::ContractModel(
    const Assets::Script::Publishing_house::PublishingHouseType& data) const {
    // The buyout is printed as a plain amount, while both shares are fractions and go through
    // Percent.
    std::string text = "本协议为出版社与漫画家之间关于作品出版的合作条款。";
    text += "出版社提供两种出版模式供漫画家选择：买断出版，即一次性支付" + std::to_string(data.buyout) + "版权费用，";
    text += "版权归属出版社；分成出版，漫画家保留版权，根据销售业绩获取" + Percent(data.startingDivide) + "收益，";
    text += "最高可以到达" + Percent(data.maxDivide);
    return {Conreact::PublishingCompany, text};
}
