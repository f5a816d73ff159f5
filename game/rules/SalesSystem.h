#pragma once

// Price and buyers of a physical volume on sale.
class SalesSystem {
public:
    static constexpr float w1 = 0.2f, w2 = 0.2f, w3 = 0.2f, w4 = 0.2f, w5 = 0.2f;

    // Start of a volume's sale: the current comic's price and the base buyers.
    void InitSalesSystem(float score, int fans, float issuanceCapability);
    float GeneratePrice(float score);
    int GenerateBasisBuyNumer(float score, int fans, float price, float issuanceCapability);
    // Buyers of one day with that day's score.
    int GeneratedData(float score);

    void UpdataPrice(float pricec);
    float SplitIntoMappings();

    int _basicBuyNumers = 0;
};
